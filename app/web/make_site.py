#!/usr/bin/env python3
"""Finishes a built web page in its folder: the page around the game (index.html,
the service worker, the manifest and the icons), each file's version-stamped
parts filled in, and a .br and a .gz beside every file a server may send
compressed.

    make_site.py SITE_DIR PAGE_SOURCE_DIR

The version is a hash of every file the page is made of, so any change to any
of them makes a new service worker, which replaces the cache of the last one.
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

# The files of the page, in the order the service worker caches them; the
# first is the address players open.
GAME = ["game.js", "game.wasm", "game.data"]
ICONS = ["icon-192.png", "icon-512.png", "apple-touch-icon.png", "favicon-32.png"]
MANIFEST = "manifest.webmanifest"
# The downloads the loading screen counts, with the types they are kept as.
DOWNLOADS = {"game.wasm": "application/wasm", "game.data": "application/octet-stream"}
# Already compressed: a second pass gains nothing.
STORED = {".png"}


def version(site, source):
    digest = hashlib.sha256()
    parts = [site / name for name in GAME] + [source / "icons" / name for name in ICONS]
    parts += [source / MANIFEST, source / "shell.html", source / "sw.js"]
    for path in parts:
        digest.update(path.name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()[:16]


def fill(template, values):
    return template.read_text(encoding="utf-8").replace("__SITE__", json.dumps(values))


def compress(path):
    data = path.read_bytes()
    with open(f"{path}.gz", "wb") as out:
        with gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0, filename="") as gz:
            gz.write(data)
    subprocess.run(["brotli", "--force", "--quality=11", f"--output={path}.br", str(path)],
                   check=True)


def main():
    site, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for name in ICONS:
        shutil.copyfile(source / "icons" / name, site / name)
    shutil.copyfile(source / MANIFEST, site / MANIFEST)
    cache = "stealth-route-" + version(site, source)
    downloads = [{"name": name, "size": (site / name).stat().st_size, "type": kind}
                 for name, kind in DOWNLOADS.items()]
    (site / "index.html").write_text(fill(source / "shell.html",
                                          {"cache": cache, "downloads": downloads}),
                                     encoding="utf-8")
    files = ["./", "index.html", MANIFEST] + GAME + ICONS
    (site / "sw.js").write_text(fill(source / "sw.js", {"cache": cache, "files": files}),
                                encoding="utf-8")
    for name in ["index.html", "sw.js", MANIFEST] + GAME + ICONS:
        if pathlib.Path(name).suffix not in STORED:
            compress(site / name)
    print(f"web: {site} is version {cache}")


if __name__ == "__main__":
    main()
