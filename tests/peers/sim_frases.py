"""The simulated server's family of custom phrases."""


class Frases:
    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return None
