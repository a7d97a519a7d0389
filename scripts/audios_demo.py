#!/usr/bin/env python3
"""Makes the spoken route guide's preview files that an installation brings, for the demo.

Usage: audios_demo.py FOLDER [LOCALE...]

Writes FOLDER/<locale>/<id>.mp3 for every audio message that the simulated server lists and
FOLDER/<locale>/v_<speed>.mp3 for the speeds 5 to 100, for the locales pt_BR, es_AR and en_GB,
each spoken by espeak-ng in the locale's language and encoded to MP3 by sox (the locales given
only, when some are). A file already there is kept, so only the first run of the demo spends
the few seconds this takes.
"""

import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
import ajuda

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "peers"))
import sim_rotograma  # noqa: E402

# espeak-ng's voice and the spoken form of a speed, per locale.
LOCALES = {
    "pt_BR": ("pt-br", "%d quilômetros por hora"),
    "es_AR": ("es-419", "%d kilómetros por hora"),
    "en_GB": ("en-gb", "%d kilometres per hour"),
}
VELOCIDADES = range(5, 101, 5)


def falas(pasta, locales):
    """(file, voice, text) of every preview file of the locales."""
    for locale in sorted(locales):
        voz, velocidade = LOCALES[locale]
        destino = os.path.join(pasta, locale)
        for ident, texto in sorted(sim_rotograma.textos_mensagens(locale).items()):
            yield os.path.join(destino, "%d.mp3" % ident), voz, texto
        for v in VELOCIDADES:
            yield os.path.join(destino, "v_%d.mp3" % v), voz, velocidade % v


def gravar(arquivo, voz, texto):
    # Written beside its place and moved in whole: an interrupted run leaves no broken file.
    pasta = os.path.dirname(arquivo)
    with tempfile.TemporaryDirectory(dir=pasta) as temporaria:
        wav = os.path.join(temporaria, "fala.wav")
        mp3 = os.path.join(temporaria, "fala.mp3")
        subprocess.run(["espeak-ng", "-v", voz, "-w", wav, texto], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["sox", wav, mp3], check=True)
        os.replace(mp3, arquivo)


def principal(pasta, locales):
    faltam = [f for f in falas(pasta, locales) if not os.path.isfile(f[0])]
    if not faltam:
        return
    for locale in locales:
        os.makedirs(os.path.join(pasta, locale), exist_ok=True)
    print("Gerando %d áudios da prévia do Rotograma Falado em %s" % (len(faltam), pasta))
    with ThreadPoolExecutor(max_workers=4) as executor:
        list(executor.map(lambda f: gravar(*f), faltam))


if __name__ == "__main__":
    ajuda.responder(__doc__)
    if len(sys.argv) < 2 or not set(sys.argv[2:]) <= set(LOCALES):
        sys.exit(__doc__.split("\n\n")[1])
    principal(sys.argv[1], sys.argv[2:] or list(LOCALES))
