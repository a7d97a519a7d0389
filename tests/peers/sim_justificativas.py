"""The simulated server's family of justifications, time clock and absences."""


class Justificativas:
    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return None
