"""Who the answer being written is for: the operator logged in and the time zone in which the
server writes the dates of what it shows that operator.

A real server credits what a session saves (a point, an area, a rule, a layout) to that
session's login, and writes a report's dates in the zone the operator chose, saying which;
an operator who chose none reads them in the server's own zone, named as such. Before a
session has logged in (the tests that script the server) the login is the tests' own
operator.
"""

import datetime
import zoneinfo

LOGIN_SEM_SESSAO = "operador"
ZONA_SERVIDOR = zoneinfo.ZoneInfo("America/Sao_Paulo")

_atual = {"login": LOGIN_SEM_SESSAO, "fuso": ""}


def definir(login, fuso=""):
    """The operator of the answers written from now on: its login (none: the tests' own) and
    the zone it chose (empty, "0" or unknown: none)."""
    _atual["login"] = login or LOGIN_SEM_SESSAO
    _atual["fuso"] = fuso or ""


def login():
    return _atual["login"]


def conhecido(fuso):
    """Whether 'fuso' names a zone the server knows (empty and "0" are none)."""
    return zona(fuso) is not ZONA_SERVIDOR or fuso == ZONA_SERVIDOR.key


def zona(fuso=None):
    """The zone the operator's dates are written in: the one chosen ('fuso' when given, else
    that of the answer being written), else the server's."""
    fuso = _atual["fuso"] if fuso is None else fuso
    if fuso and fuso != "0":
        try:
            return zoneinfo.ZoneInfo(fuso)
        except (ValueError, zoneinfo.ZoneInfoNotFoundError):
            pass
    return ZONA_SERVIDOR


def nome_zona(momento):
    """How a report names the zone of its dates: the zone's name and its offset at that
    moment ("America/Sao_Paulo (UTC-03:00)")."""
    desvio = momento.utcoffset() or datetime.timedelta()
    minutos = int(desvio.total_seconds()) // 60
    sinal = "-" if minutos < 0 else "+"
    return "%s (UTC%s%02d:%02d)" % (zona().key, sinal, abs(minutos) // 60, abs(minutos) % 60)


def no_fuso(momento_servidor):
    """A moment the server holds in its own wall-clock time (naive), in the operator's zone."""
    return momento_servidor.replace(tzinfo=ZONA_SERVIDOR).astimezone(zona())
