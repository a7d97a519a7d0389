"""The simulated server's family of driving time: rules, holiday tables, scheduled routines, generated reports."""


class TempoDirecao:
    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return None
