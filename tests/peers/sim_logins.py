"""The simulated server's family of operator logins, notes, special permission and IP-restriction profiles."""


class Logins:
    def responder(self, pacote):
        """The answer to a request of this family, or None when the code is not its own."""
        return None
