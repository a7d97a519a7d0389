"""The simulated server's family of reports and the report download."""


class Relatorios:
    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return None
