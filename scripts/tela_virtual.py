#!/usr/bin/env python3
"""Runs a program on a virtual X screen of its own with a window manager, as an operator's
desktop shows it: Xvfb on a display it picks itself (so that runs side by side never take the
same one), reached only with this run's own cookie, and openbox on it. The program starts once
the window manager has taken the screen; the screen and the window manager end with it.

  scripts/tela_virtual.py [--tela WIDTHxHEIGHT] -- PROGRAM [ARGUMENT...]

  --tela   the screen's size (1280x800)

The program's input at the X server's level comes through xdotool (XTest), the window manager's
account of the screen through xprop.

Exit status: the program's; 77 where Xvfb, xauth, xprop, openbox or xdotool is missing (CTest
counts the test skipped; the test command installs them from scripts/pacotes.txt), 1 where the
screen or the window manager did not come up.
"""

import os
import re
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ajuda  # noqa: E402

ajuda.responder(__doc__)

PROGRAMAS = ("Xvfb", "xauth", "xprop", "openbox", "xdotool")
PULAR = 77
# Bounds against a screen or a window manager that never comes up, not times they are
# expected to take: a loaded machine took seconds to start them.
ESPERA_TELA_S = 60
ESPERA_GERENCIADOR_S = 60
# Between two looks at whether the window manager has taken the screen.
INTERVALO_S = 0.05


def argumentos():
    tela = "1280x800"
    resto = sys.argv[1:]
    while resto and resto[0] != "--":
        if resto[0] == "--tela" and len(resto) > 1:
            tela = resto[1]
            resto = resto[2:]
        else:
            sys.exit("unknown option %r: see --help" % resto[0])
    if not resto[1:] or not re.fullmatch(r"\d+x\d+", tela):
        sys.exit("usage: tela_virtual.py [--tela WIDTHxHEIGHT] -- PROGRAM [ARGUMENT...]")
    return tela, resto[1:]


def numero_da_tela(servidor, leitura):
    """The display number Xvfb writes once it listens, or None."""
    prazo = time.monotonic() + ESPERA_TELA_S
    lido = b""
    while not lido.endswith(b"\n"):
        restante = prazo - time.monotonic()
        if restante <= 0 or servidor.poll() is not None:
            return None
        prontos, _, _ = select.select([leitura], [], [], restante)
        if prontos:
            parte = os.read(leitura, 64)
            if not parte:
                return None
            lido += parte
    return lido.strip().decode()


def gerenciador_pronto(ambiente, gerenciador):
    """Waits until the window manager names itself on the root window (EWMH), or gives up."""
    prazo = time.monotonic() + ESPERA_GERENCIADOR_S
    while time.monotonic() < prazo and gerenciador.poll() is None:
        saida = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=ambiente,
                               capture_output=True, text=True).stdout
        if re.search(r"window id # 0x[0-9a-f]+", saida):
            return True
        time.sleep(INTERVALO_S)
    return False


def encerrar(processo):
    if processo is None or processo.poll() is not None:
        return
    processo.send_signal(signal.SIGTERM)
    try:
        processo.wait(timeout=10)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait()


def main():
    tela, programa = argumentos()
    faltam = [p for p in PROGRAMAS if not shutil.which(p)]
    if faltam:
        print("tela_virtual.py: missing %s: skipped" % ", ".join(faltam), flush=True)
        return PULAR
    servidor = gerenciador = None
    with tempfile.TemporaryDirectory(prefix="velto-tela-") as pasta:
        try:
            # The server reads its cookies when it starts, whatever display they name; the
            # clients look for one under the display it picked, added once it is known.
            autorizacao = os.path.join(pasta, "Xauthority")
            cookie = secrets.token_hex(16)
            os.close(os.open(autorizacao, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))
            subprocess.run(["xauth", "-q", "-f", autorizacao, "add", ":0", ".", cookie],
                           check=True)
            leitura, escrita = os.pipe()
            registro = os.path.join(pasta, "Xvfb.log")
            with open(registro, "wb") as saida:
                servidor = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(escrita), "-screen", "0", tela + "x24",
                     "-auth", autorizacao, "-nolisten", "tcp", "-noreset"],
                    pass_fds=(escrita,), stdout=saida, stderr=saida)
            os.close(escrita)
            numero = numero_da_tela(servidor, leitura)
            os.close(leitura)
            if numero is None:
                with open(registro, encoding="utf-8", errors="replace") as saida:
                    sys.stderr.write(saida.read())
                print("tela_virtual.py: Xvfb did not come up", file=sys.stderr)
                return 1
            subprocess.run(["xauth", "-q", "-f", autorizacao, "add", ":" + numero, ".", cookie],
                           check=True)
            ambiente = dict(os.environ, DISPLAY=":" + numero, XAUTHORITY=autorizacao)
            # The window manager's settings are its defaults, not the user's.
            gerenciador = subprocess.Popen(
                ["openbox", "--sm-disable"],
                env=dict(ambiente, XDG_CONFIG_HOME=os.path.join(pasta, "config")),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not gerenciador_pronto(ambiente, gerenciador):
                print("tela_virtual.py: openbox did not take the screen", file=sys.stderr)
                return 1
            return subprocess.run(programa, env=ambiente).returncode
        finally:
            encerrar(gerenciador)
            encerrar(servidor)


if __name__ == "__main__":
    sys.exit(main())
