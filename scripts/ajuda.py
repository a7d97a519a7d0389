"""What the Python scripts of this folder share: "-h" or "--help" as the first argument prints
the script's heading text, which lists its arguments, and ends it before it does anything."""
import sys


def responder(texto):
    if sys.argv[1:2] in (["-h"], ["--help"]):
        print(texto.strip())
        sys.exit(0)
