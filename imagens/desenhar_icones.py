#!/usr/bin/env python3
"""Draws the program's own icons as small PNG files (standard library only).

Each icon is a function of (x, y) in [0,1)^2 returning an RGBA tuple; run this
script from this folder to write them again.
"""
import math
import struct
import zlib


def png(nome, tamanho, pintar):
    linhas = bytearray()
    for y in range(tamanho):
        linhas.append(0)
        for x in range(tamanho):
            # 4x4 supersampling for smooth edges
            acc = [0, 0, 0, 0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = pintar((x + (sx + 0.5) / 4) / tamanho, (y + (sy + 0.5) / 4) / tamanho)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            a = acc[3] / 16
            if a > 0:
                linhas += bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a)))
            else:
                linhas += bytes((0, 0, 0, 0))
    def bloco(tipo, dados):
        return struct.pack('>I', len(dados)) + tipo + dados + struct.pack('>I', zlib.crc32(tipo + dados) & 0xffffffff)
    cab = struct.pack('>IIBBBBB', tamanho, tamanho, 8, 6, 0, 0, 0)
    with open(nome, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + bloco(b'IHDR', cab) + bloco(b'IDAT', zlib.compress(bytes(linhas), 9)) + bloco(b'IEND', b''))


TRANSPARENTE = (0, 0, 0, 0)


def dentro_circulo(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rutaplena(x, y):
    # A map pin over a road: the program's window icon.
    if dentro_circulo(x, y, 0.5, 0.38, 0.26):
        if dentro_circulo(x, y, 0.5, 0.38, 0.10):
            return (255, 255, 255, 255)
        return (200, 40, 40, 255)
    # pin tip
    if 0.38 < y < 0.86 and abs(x - 0.5) < 0.22 * (0.86 - y) / 0.48 + 0.0:
        return (200, 40, 40, 255)
    if 0.82 < y < 0.94 and 0.08 < x < 0.92:
        return (60, 60, 70, 255)
    return TRANSPARENTE


def vazio(x, y):
    # Neutral placeholder: a grey rounded square.
    if 0.15 < x < 0.85 and 0.15 < y < 0.85:
        return (150, 150, 150, 255)
    return TRANSPARENTE


def download(x, y):
    # An arrow pointing down into a tray.
    if 0.42 < x < 0.58 and 0.1 < y < 0.55:
        return (40, 90, 200, 255)
    if 0.5 <= y < 0.75 and abs(x - 0.5) < (0.75 - y) * 1.1:
        return (40, 90, 200, 255)
    if 0.8 < y < 0.9 and 0.12 < x < 0.88:
        return (70, 70, 70, 255)
    if 0.62 < y < 0.9 and (0.12 < x < 0.2 or 0.8 < x < 0.88):
        return (70, 70, 70, 255)
    return TRANSPARENTE


def chat(x, y):
    # A speech balloon with three dots.
    dentro = ((x - 0.5) / 0.42) ** 2 + ((y - 0.45) / 0.32) ** 2 <= 1
    cauda = 0.65 < y < 0.92 and 0.22 < x < 0.42 and (x - 0.22) < (0.92 - y) * 0.9
    if dentro or cauda:
        for cx in (0.32, 0.5, 0.68):
            if dentro_circulo(x, y, cx, 0.45, 0.055):
                return (255, 255, 255, 255)
        return (30, 150, 90, 255)
    return TRANSPARENTE


if __name__ == '__main__':
    png('rutaplena.png', 64, rutaplena)
    png('0.png', 16, vazio)
    png('download.png', 48, download)
    png('chat_01.png', 32, chat)
