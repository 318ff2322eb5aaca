#!/usr/bin/env python3
"""Serves the web game's site (made by scripts/make_web_site.py) and nothing outside it.

    serve_web.py SITE [--host 127.0.0.1] [--port 8080] [--uncompressed]

Prints the address it serves at. A file with a compressed copy beside it (.br, .gz) is answered
with the copy that the browser accepts, brotli first; --uncompressed always sends the file
itself (to compare what the compression saves). The content-named files (tilvora.<hash>.wasm)
are kept by browsers for a year, as they never change under their name; the page, its service
worker, the manifest and the icons are asked again every time, so a new build is seen at once.
"""
import argparse
import re
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
LONG_CACHE = "public, max-age=31536000, immutable"


def accepted_encodings(header):
    """The codings an Accept-Encoding header accepts (those not given q=0)."""
    accepted = set()
    for part in header.split(","):
        coding, _, quality = part.strip().partition(";")
        weight = quality.strip().removeprefix("q=") if quality.strip().startswith("q=") else "1"
        try:
            if float(weight) > 0:
                accepted.add(coding.strip().lower())
        except ValueError:
            pass
    return accepted


class SiteHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # one connection for the page's files, as a phone would
    site = Path()
    compressed = True

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def site_file(self):
        """The site's file that the request names, or None."""
        name = unquote(urlsplit(self.path).path)
        name = "index.html" if name == "/" else name.removeprefix("/")
        parts = name.split("/")
        if "\\" in name or "\0" in name or any(part in ("", ".", "..") for part in parts):
            return None
        path = self.site / name
        if not path.is_file() or not path.resolve().is_relative_to(self.site.resolve()):
            return None
        return path

    def answer(self, send_body):
        path = self.site_file()
        if path is None or path.suffix not in TYPES:
            self.send_error(404)
            return
        copies = [(coding, path.with_name(path.name + suffix)) for coding, suffix in ENCODINGS]
        copies = [(coding, copy) for coding, copy in copies if copy.is_file()]
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        chosen = next(((coding, copy) for coding, copy in copies if coding in accepted), None)
        if not self.compressed:
            chosen = None
        body = (chosen[1] if chosen else path).read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[path.suffix])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", LONG_CACHE if CONTENT_NAMED.search(path.name) else "no-cache")
        if copies and self.compressed:
            self.send_header("Vary", "Accept-Encoding")
        if chosen:
            self.send_header("Content-Encoding", chosen[0])
        self.end_headers()
        if send_body:
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description="Serves the web game's site.")
    parser.add_argument("site", type=Path)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--uncompressed", action="store_true", help="ignore the compressed copies")
    options = parser.parse_args()
    if not (options.site / "index.html").is_file():
        sys.exit(f"serve_web: no site at {options.site} (make web makes it)")
    SiteHandler.site = options.site.resolve()
    SiteHandler.compressed = not options.uncompressed
    server = ThreadingHTTPServer((options.host, options.port), SiteHandler)
    server.daemon_threads = True
    host, port = server.server_address[:2]
    print(f"serving {options.site} at http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
