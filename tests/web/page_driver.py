"""Drives the browser version of the game in headless Chromium through
chromedriver (WebDriver over HTTP, Python's standard library only): a
loopback server for the page, the browser, the page's reader of game state
(lr_read, docs/web.md), gestures, keys, screenshots and a PNG reader.
Used by tests/web/browser_test.py and bench/web."""
import base64
import functools
import http.server
import json
import socket
import struct
import subprocess
import threading
import time
import urllib.request
import zlib


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', free_port()), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def png_pixels(data):
    """(width, height, rows of RGB(A) tuples) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, width, height, channels = 8, b'', 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), f'PNG of depth {depth}, colour type {colour}'
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def share(rows, box, test):
    """The share of the pixels in box (x0, y0, x1, y1 as fractions) that pass test."""
    height, width = len(rows), len(rows[0])
    x0, y0, x1, y1 = int(box[0] * width), int(box[1] * height), int(box[2] * width), int(box[3] * height)
    picked = [rows[y][x] for y in range(y0, y1, 2) for x in range(x0, x1, 2)]
    return sum(1 for p in picked if test(*p)) / max(1, len(picked))


class Browser:
    def __init__(self, width, height):
        self._port = free_port()
        self.driver = subprocess.Popen(['chromedriver', f'--port={self._port}'],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                self.call('GET', '/status')
                break
            except OSError:
                time.sleep(0.1)
        options = {'binary': '/usr/bin/chromium',
                   'args': ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                            '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required',
                            f'--window-size={width},{height}']}
        caps = {'capabilities': {'alwaysMatch': {'browserName': 'chrome', 'goog:chromeOptions': options,
                                                 'goog:loggingPrefs': {'browser': 'ALL'}}}}
        self.session = self.call('POST', '/session', caps)['sessionId']
        self.log = []

    def call(self, method, path, body=None):
        request = urllib.request.Request(f'http://127.0.0.1:{self._port}{path}', method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={'Content-Type': 'application/json'})
        with urllib.request.urlopen(request, timeout=120) as answer:
            return json.load(answer)['value']

    def s(self, path):
        return f'/session/{self.session}{path}'

    def js(self, script, *args):
        return self.call('POST', self.s('/execute/sync'), {'script': script, 'args': list(args)})

    def js_async(self, script, *args):
        return self.call('POST', self.s('/execute/async'), {'script': script, 'args': list(args)})

    def open(self, url):
        self.call('POST', self.s('/url'), {'url': url})

    def tab(self):
        """The handle of the tab being driven."""
        return self.call('GET', self.s('/window'))

    def new_tab(self):
        """Opens another tab of the same browser and drives it; returns its handle."""
        handle = self.call('POST', self.s('/window/new'), {'type': 'tab'})['handle']
        self.switch_to(handle)
        return handle

    def switch_to(self, handle):
        self.call('POST', self.s('/window'), {'handle': handle})

    def close_tab(self):
        """Closes the tab being driven; the handles of the tabs left."""
        return self.call('DELETE', self.s('/window'))

    def read(self, subject):
        return self.js("return typeof Module !== 'undefined' && Module.calledRun ? "
                       "Module.ccall('lr_read', 'string', ['string'], [arguments[0]]) : 'loading'", subject)

    def poll(self, subject, test, seconds):
        """(True, value) once the subject's value passes test, else (False, last value) after seconds."""
        end, value = time.time() + seconds, None
        while time.time() < end:
            value = self.read(subject)
            if not value.startswith('error') and value != 'loading' and test(value):
                return True, value
            time.sleep(0.1)
        return False, value

    def wait_for(self, subject, test, seconds, what):
        held, value = self.poll(subject, test, seconds)
        if not held:
            raise AssertionError(f'{what}: {subject} is {value!r} after {seconds} s')
        return value

    def screenshot(self):
        return base64.b64decode(self.call('GET', self.s('/screenshot')))

    def gesture(self, kind, x, y, dx, dy):
        """A touch swipe or mouse drag from (x, y) by (dx, dy), in page pixels."""
        moves = [{'type': 'pointerMove', 'duration': 0, 'x': x, 'y': y}, {'type': 'pointerDown', 'button': 0}]
        moves += [{'type': 'pointerMove', 'duration': 16, 'x': x + dx * k // 6, 'y': y + dy * k // 6} for k in range(1, 7)]
        moves += [{'type': 'pointerUp', 'button': 0}]
        self.call('POST', self.s('/actions'), {'actions': [
            {'type': 'pointer', 'id': kind, 'parameters': {'pointerType': kind}, 'actions': moves}]})
        self.call('DELETE', self.s('/actions'))

    def tap(self, x, y):
        self.gesture('touch', x, y, 0, 0)

    def key(self, value):
        self.call('POST', self.s('/actions'), {'actions': [{'type': 'key', 'id': 'keys', 'actions': [
            {'type': 'keyDown', 'value': value}, {'type': 'pause', 'duration': 50}, {'type': 'keyUp', 'value': value}]}]})

    def console(self):
        self.log += [entry['message'] for entry in self.call('POST', self.s('/se/log'), {'type': 'browser'})]
        return self.log

    def close(self):
        try:
            self.call('DELETE', self.s(''))
        finally:
            self.driver.terminate()
            self.driver.wait(10)


