#!/usr/bin/env python3
"""Loopback HTTPS server for the updater tests: serves the files of ROOT on 127.0.0.1, on a free
port that it prints on the first line of standard output. Paths under /nolength/ are answered
without a Content-Length; under /trickle/ the file comes at 2 bytes a second; under /huge/ the
answer announces 10 GB and then trickles. Every requested path is appended to ROOT/requests.log."""
import http.server
import os
import ssl
import sys
import time

cert, key, root = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(root, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        mode, _, rest = self.path.lstrip("/").partition("/")
        if mode not in ("nolength", "trickle", "huge"):
            mode, rest = "", self.path.lstrip("/")
        no_length = mode == "nolength"
        name = rest
        path = os.path.join(root, name.lstrip("/"))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if mode in ("trickle", "huge"):
            length = 10 * 1024 ** 3 if mode == "huge" else len(body)
            self.send_header("Content-Length", str(length))
            self.end_headers()
            try:
                for i in range(0, len(body), 2):
                    self.wfile.write(body[i:i + 2])
                    self.wfile.flush()
                    time.sleep(1)
            except OSError:
                pass  # the client gave up
            self.close_connection = True
            return
        if no_length:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        # Several pieces, so the client sees progress.
        for i in range(0, len(body), 16384):
            self.wfile.write(body[i:i + 16384])
            self.wfile.flush()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
