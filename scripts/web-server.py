#!/usr/bin/env python3
"""Serves the web build's folder on 127.0.0.1 and keeps what the page reports.

usage: web-server.py FOLDER PORT [REPORT_FOLDER]

GET serves FOLDER's files. With REPORT_FOLDER, a page opened with ?report=1
posts its console lines to /report/console (appended to console.txt) and the
game's screenshots to /report/screenshot (screenshot.png).
"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    report_folder = None
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        targets = {"/report/console": ("console.txt", "ab"), "/report/screenshot": ("screenshot.png", "wb")}
        if not self.report_folder or self.path not in targets:
            self.send_error(404)
            return
        name, mode = targets[self.path]
        with open(os.path.join(self.report_folder, name), mode) as out:
            out.write(body)
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder, port = sys.argv[1], int(sys.argv[2])
    Handler.report_folder = sys.argv[3] if len(sys.argv) == 4 else None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"serve-web: http://127.0.0.1:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
