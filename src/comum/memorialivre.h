#pragma once

// Gives the pages of freed heap memory back to the system. A large one-off scratch (Qt's sort
// of a table builds two lists of a model index for every cell and frees them at once) leaves
// its pages with the allocator, which keeps them resident though nothing holds them: at
// 10,000 vehicles that was about a fifth of the client's resident memory. Does nothing where
// the C library offers no such call.
void devolverMemoriaLivre();
