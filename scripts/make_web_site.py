#!/usr/bin/env python3
"""Makes the web game's site, the folder that `make serve-web` serves, from a web build.

    make_web_site.py WEB_BUILD SITE

The game's script and its first package (the first scene's files) come inside the page, so that
they arrive with the page while the page's request for the code waits for its answer (a slow
phone link spends seconds before each answer starts, and the link would stand idle). The package
is written as a script's text, one character a byte (tilvoraFirstPackage, read back by the page's
Module.getPreloadedPackage). The other game files are named by their content
(tilvora.<hash>.wasm, and the second package's tilvora_rest.<hash>.js and .data), so that a
browser may keep them for good; the page says which names it loads (tilvoraSite.files, read by
its Module.locateFile) and asks for the code at the top of its head, before anything else it
reads. Beside them: the manifest, the icons and the service worker
of platform/web/site/, the worker told the build's name (a hash of every other file) and the
files to keep. Every file that compresses has a gzip -9 copy (.gz) and, where Debian's brotli is
present (its Python module, as /usr/bin/python3 has it, or its `brotli` command), a brotli copy
(.br), for the server to send in its place.
"""
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

try:
    import brotli
except ImportError:
    brotli = None

PAGE_FILES = Path(__file__).resolve().parent.parent / "platform" / "web" / "site"
# The game's script, written into the page.
SCRIPT = "tilvora.js"
# The game's first package, the first scene's files, written into the page.
FIRST_PACKAGE = "tilvora.data"
# The game's code and its second package (the rest, with the script that puts it in place), each
# a file of its own named by its content.
GAME_FILES = ("tilvora.wasm", "tilvora_rest.js", "tilvora_rest.data")
# Fetched by the game's script as it starts: the page asks for it as soon as its head is read, so
# that it arrives beside the rest of the page rather than after it.
PRELOADED = ("tilvora.wasm",)
# The bytes a script's string cannot hold as they are: its quote and escape, the line ends and
# NUL (which the page's parser changes) and "<" (which could end the script element). Each is
# written as the character 0x100 above it, every other byte as the character of its own value,
# which the page masks back (& 0xff): one character a byte, so that brotli still finds the
# package's repeats where they were (in base64 it costs a quarter more after brotli).
UNSAFE_IN_SCRIPT = frozenset(b'\0\n\r"\\<')
PAGE_TEXT_OF_BYTE = [chr(byte + 0x100) if byte in UNSAFE_IN_SCRIPT else chr(byte) for byte in range(256)]
COMPRESSED_SUFFIXES = {".html", ".js", ".wasm", ".data", ".webmanifest"}
# The top of the page's head, up to its character set, which must stay first.
HEAD_TOP = re.compile(r'<head>\s*(<meta charset="[^"]*">\s*)?', re.IGNORECASE)
HASH_LENGTH = 12  # scripts/serve_web.py knows a content-named file by this many hex digits
WORKER = "service_worker.js"


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:HASH_LENGTH]


def brotli_compress(data):
    if brotli is not None:
        return brotli.compress(data, quality=11)
    if shutil.which("brotli"):
        return subprocess.run(["brotli", "-c", "-q", "11"], input=data, stdout=subprocess.PIPE,
                              check=True).stdout
    return None


def with_script_inside(page, script, first_package, where):
    """The page with the game's first package (as_script_text) and script in place of its tag
    that loads tilvora.js."""
    tags = re.findall(r'<script[^>]*\ssrc="tilvora\.js"[^>]*></script>', page)
    if len(tags) != 1 or page.count("</head>") != 1:
        sys.exit(f"make_web_site: {where} does not load tilvora.js once from one head")
    # Inside a script element the page's parser ends the script at "</script" and reads "<!--"
    # as the start of a comment: a script holding either cannot be written in as it is.
    if re.search(r"</script|<!--", script, re.IGNORECASE):
        sys.exit(f"make_web_site: {SCRIPT} holds text that cannot stand inside the page's script element")
    return page.replace(tags[0], f'<script>var tilvoraFirstPackage = "{first_package}";</script>\n'
                                 f"<script>{script}</script>")


def as_script_text(data):
    """The bytes as the text of a script's string, one character a byte (PAGE_TEXT_OF_BYTE)."""
    return "".join(map(PAGE_TEXT_OF_BYTE.__getitem__, data))


def write(site, name, data):
    path = site / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    if path.suffix not in COMPRESSED_SUFFIXES:
        return
    for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)), (".br", brotli_compress(data))):
        if packed is not None and len(packed) < len(data):
            (site / (name + suffix)).write_bytes(packed)


def main(build, site):
    page = (build / "index.html").read_text(encoding="utf-8")
    files = {}  # every file but the worker: name in the site -> content
    hashed = {}  # the emscripten name -> the content name
    for name in GAME_FILES:
        data = (build / name).read_bytes()
        stem, suffix = name.rsplit(".", 1)
        hashed[name] = f"{stem}.{content_hash(data)}.{suffix}"
        files[hashed[name]] = data
    for path in sorted(PAGE_FILES.rglob("*")):
        if path.is_file() and path.name != WORKER:
            files[path.relative_to(PAGE_FILES).as_posix()] = path.read_bytes()
    page = with_script_inside(page, (build / SCRIPT).read_text(encoding="utf-8"),
                              as_script_text((build / FIRST_PACKAGE).read_bytes()), build / "index.html")

    # The build's name: the hash of everything the page is made of.
    everything = hashlib.sha256()
    for name in sorted(files):
        everything.update(f"{name}\0{content_hash(files[name])}\0".encode())
    everything.update(page.encode())
    build_name = everything.hexdigest()[:HASH_LENGTH]

    site_of_page = json.dumps({"build": build_name, "files": hashed})
    hints = "".join(f'<link rel="preload" href="{hashed[name]}" as="fetch" crossorigin>\n' for name in PRELOADED)
    page = HEAD_TOP.sub(lambda top: top.group(0) + hints, page, count=1)
    files["index.html"] = page.replace(
        "</head>", f"<script>var tilvoraSite = {site_of_page};</script>\n</head>").encode()
    kept = {"build": build_name, "files": sorted(files)}
    worker = f"const kSite = {json.dumps(kept)};\n" + (PAGE_FILES / WORKER).read_text(encoding="utf-8")

    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name, data in files.items():
        write(site, name, data)
    write(site, WORKER, worker.encode())
    note = "" if brotli_compress(b"") is not None else " (no brotli here: gzip copies only)"
    print(f"make_web_site: build {build_name} in {site}{note}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_web_site.py WEB_BUILD SITE")
    main(Path(sys.argv[1]), Path(sys.argv[2]))
