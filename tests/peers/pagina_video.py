#!/usr/bin/env python3
"""Stands in for the event-video service, or for a proxy that refuses every request.

    pagina_video.py [--certificado CERT --chave KEY] [--recusar-proxy]

Prints the port it listens on (127.0.0.1), then one JSON line per request it received:
{"metodo", "caminho", "accept", "user_agent", "authorization", "proxy_authorization"}.

As the service: paths under "/vazio" answer 200 with an empty body, under "/status/N" N
with an error page, anything else 200 with a page that repeats the request's path and headers.
Paths under "/lento/MS" wait MS milliseconds before that page (a slow service).
"/grande/N" answers N bytes with their length declared, "/fluxo/N" N bytes in chunks with no
length declared (a body that keeps coming); "/redirecionar?para=URL" answers 302 to URL.
With --recusar-proxy every request (CONNECT included) gets 407 and the body "recusado N",
N counting the requests so far. With a certificate and key it speaks HTTPS.
"""
import argparse
import http.server
import json
import re
import ssl
import sys
import threading
import time
import urllib.parse

BLOCO = b"a" * 65536

contador_lock = threading.Lock()
contador = [0]


def registrar(handler):
    with contador_lock:
        contador[0] += 1
        n = contador[0]
    linha = {
        "metodo": handler.command,
        "caminho": handler.path,
        "accept": handler.headers.get("Accept", ""),
        "user_agent": handler.headers.get("User-Agent", ""),
        "authorization": handler.headers.get("Authorization", ""),
        "proxy_authorization": handler.headers.get("Proxy-Authorization", ""),
    }
    sys.stdout.write(json.dumps(linha) + "\n")
    sys.stdout.flush()
    return n, linha


class Servico(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def responder(self, status, corpo, extras=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(corpo)))
        for nome, valor in extras:
            self.send_header(nome, valor)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(corpo)

    def do_GET(self):
        n, linha = registrar(self)
        if self.server.recusar_proxy:
            self.responder(407, ("recusado %d" % n).encode(),
                           [("Proxy-Authenticate", 'Basic realm="teste"')])
            return
        lento = re.match(r"/lento/(\d+)", self.path)
        if lento:
            time.sleep(int(lento.group(1)) / 1000.0)
        grande = re.match(r"/(grande|fluxo)/(\d+)$", self.path)
        if grande:
            self.enviar_bytes(int(grande.group(2)), declarar=grande.group(1) == "grande")
            return
        if self.path.startswith("/redirecionar?"):
            destino = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)["para"][0]
            self.responder(302, b"", [("Location", destino)])
            return
        if self.path == "/vazio" or self.path.startswith("/vazio/"):
            self.responder(200, b"")
            return
        erro = re.match(r"/status/(\d+)", self.path)
        if erro:
            status = int(erro.group(1))
            self.responder(status, ("<html><body>erro %d</body></html>" % status).encode())
            return
        corpo = ("<html><body>\nPATH %s\nAccept: %s\nUser-Agent: %s\nAuthorization: %s\n"
                 "</body></html>\n" % (linha["caminho"], linha["accept"], linha["user_agent"],
                                       linha["authorization"]))
        self.responder(200, corpo.encode())

    def enviar_bytes(self, quantos, declarar):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if declarar:
            self.send_header("Content-Length", str(quantos))
        else:
            self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        try:
            while quantos > 0:
                bloco = BLOCO[:min(quantos, len(BLOCO))]
                quantos -= len(bloco)
                if declarar:
                    self.wfile.write(bloco)
                else:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(bloco), bloco))
            if not declarar:
                self.wfile.write(b"0\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            # The client stopped reading, as it should past its limit.
            self.close_connection = True

    def do_CONNECT(self):
        n, _ = registrar(self)
        self.responder(407, ("recusado %d" % n).encode(),
                       [("Proxy-Authenticate", 'Basic realm="teste"')])
        self.close_connection = True


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--certificado")
    argumentos.add_argument("--chave")
    argumentos.add_argument("--recusar-proxy", action="store_true")
    opcoes = argumentos.parse_args()
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Servico)
    servidor.daemon_threads = True
    servidor.recusar_proxy = opcoes.recusar_proxy
    if opcoes.certificado:
        contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexto.load_cert_chain(opcoes.certificado, opcoes.chave)
        servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    sys.stdout.write("%d\n" % servidor.server_address[1])
    sys.stdout.flush()
    # Ends with the test: its closing of our standard input.
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    sys.stdin.read()
    servidor.shutdown()


if __name__ == "__main__":
    main()
