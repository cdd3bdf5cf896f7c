#!/usr/bin/python3
"""A web server for Renovane's tests, on 127.0.0.1 only.

Usage: testserver.py ROOT [PORT]. Serves the files of ROOT. Paths under /slow/ serve the same files in small pieces with pauses,
so that a test can act during a download. Every request is noted in ROOT/requests.log with the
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

    def do_GET(self):
        self.note()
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
