#pragma once

// The most a test waits for what comes by the event loop: a peer's answer, a worker's result, a
// list laid in over turns. A wait ends as soon as it comes, so this bounds only a wait for what
// never does. What takes milliseconds alone takes seconds on a machine whose cores other work
// keeps busy, and more under the sanitizers: five seconds were too few there for a register's
// answer from the simulated server, thirty for a report of 50,000 positions.
constexpr int ESPERA_MS = 60000;
