#!/usr/bin/python3
"""A web server for Renovane's tests, on 127.0.0.1 only.

Usage: testserver.py ROOT [PORT]. Serves the files of ROOT. Paths under /slow/ serve the same
files in small pieces with pauses, so that a test can act during a download. Hostile servers,
each bounded in time and size so that it stops by itself: /endless/ streams zeros at full
speed, /stall/ sends its headers and then nothing, /fail-endless/ sends an error with an
endless body, /markup/ fails with a reason phrase that looks like HTML. Every request is noted in ROOT/requests.log with the
proxy that forwarded it, if any. Prints the port it listens on, then serves until killed.
"""

import http.server
import os
import sys
import time

ROOT = sys.argv[1]


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def log_message(self, format, *args):
        pass

    def send_error(self, code, message=None, explain=None):
        # The standard reason phrase, as most servers send it ("404 Not Found").
        super().send_error(code, None, explain)

    def note(self):
        with open(os.path.join(ROOT, "requests.log"), "a") as log:
            log.write("%s via=%s\n" % (self.path, self.headers.get("Via", "-")))

    def stream_zeros(self):
        chunk = b"\0" * 65536
        deadline = time.time() + 60
        try:
            for _ in range(65536):  # 4 GiB at most
                if time.time() > deadline:
                    break
                self.wfile.write(chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_GET(self):
        self.note()
        if self.path.startswith("/endless/"):
            self.send_response(200)
            self.end_headers()
            return self.stream_zeros()
        if self.path.startswith("/fail-endless/"):
            self.send_response(500)
            self.end_headers()
            return self.stream_zeros()
        if self.path.startswith("/stall/"):
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.flush()
            time.sleep(30)
            return
        if self.path.startswith("/markup/"):
            self.send_response(503, "<b>Busy</b> <a href='http://example.invalid/'>here</a>")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if not self.path.startswith("/slow/"):
            return super().do_GET()
        path = os.path.join(ROOT, self.path[len("/slow/"):])
        if not os.path.isfile(path):
            return self.send_error(404)
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            for start in range(0, len(data), 16384):
                self.wfile.write(data[start:start + 16384])
                self.wfile.flush()
                time.sleep(0.05)
        except (BrokenPipeError, ConnectionResetError):
            pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2]) if len(sys.argv) > 2 else 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
