#!/usr/bin/env python3
"""Plays the browser version in headless Chromium, as a player on a phone
would: the home screen shows, a tap on Play starts a run, a swipe, a mouse
drag and a key change lane, the score rises, a hidden tab pauses the run,
the coins of a run survive a reload, a damaged profile is put aside and
its backup taken on the next visit, a second tab waits for the first, and
a copy of the profile that the browser refuses is told on the page.

    tests/web/browser_test.py BUILD_WEB_DIR [--shot FILE]

Serves BUILD_WEB_DIR (scripts/web.sh --build-only makes it) on a loopback
port and drives Chromium through chromedriver (WebDriver, standard library
only). The game is read through the page's lr_read, which reads what a
script's `print` line reads (docs/web.md). Exit code 0 when every check holds.
"""
import argparse
import sys
import time

from page_driver import Browser, png_pixels, serve, share

RIDER = 'rider/h/v/s/chr position.z'  # the lane: -30 left, 0 middle, 30 right


def wait_saved(browser):
    """Until the page's copies of the profile to the browser's storage are done."""
    for _ in range(100):
        if browser.js('var s = Module.lrSaves; return !s.running && !s.again;'):
            return
        time.sleep(0.05)
    raise AssertionError('the profile was still being copied to the browser\'s storage after 5 s')


def lane_after(browser, move, start):
    """The lane the rider has reached after the move (a lane change takes a quarter second)."""
    move()
    browser.wait_for(RIDER, lambda z: float(z) != start, 1, 'the rider starts to change lane')
    return browser.wait_for(RIDER, lambda z: float(z) in (-30, 0, 30), 1, 'the rider reaches a lane')


def play(browser, url, shot):
    checks = []

    def check(ok, text):
        checks.append(text)
        print(('ok   ' if ok else 'FAIL ') + text)
        if not ok:
            raise AssertionError(text)

    browser.open(url)
    browser.wait_for('mainmenu active', lambda v: v == '1', 60, 'the home screen shows')
    time.sleep(0.5)  # its panels slide in
    picture = browser.screenshot()
    if shot:
        with open(shot, 'wb') as f:
            f.write(picture)
    width, height, rows = png_pixels(picture)
    green = share(rows, (0.80, 0.83, 0.97, 0.94), lambda r, g, b: g > r + 40 and g > b + 40)
    check(green > 0.5, f'the Play button is green at the bottom right ({green:.0%} of it)')
    bar = share(rows, (0.02, 0.03, 0.17, 0.10), lambda r, g, b: b > r and max(r, g, b) < 110)
    check(bar > 0.5, f'the best-score panel is dark blue at the top left ({bar:.0%} of it)')
    lit = share(rows, (0.0, 0.15, 1.0, 0.8), lambda r, g, b: r + g + b > 150)
    check(lit > 0.8, f'the street behind is drawn ({lit:.0%} lit)')

    browser.tap(int(0.88 * width), int(0.885 * height))
    started, tag = browser.poll('rider tag', lambda v: v == 'Player', 5)
    check(started, f'a tap on Play starts a run (the rider is {tag!r})')
    z = float(browser.read(RIDER))
    z = float(lane_after(browser, lambda: browser.gesture('touch', width // 2, height // 2, 240, 0), z))
    check(z == 30, f'a touch swipe right takes the rider to the right lane (z {z:g})')
    z = float(lane_after(browser, lambda: browser.gesture('mouse', width // 2, height // 2, -240, 0), z))
    check(z == 0, f'a mouse drag left brings it back to the middle (z {z:g})')
    z = float(lane_after(browser, lambda: browser.key('a'), z))
    check(z == -30, f'the A key takes it to the left lane (z {z:g})')

    first = int(browser.read('var point'))
    time.sleep(1)
    later = int(browser.read('var point'))
    check(later > first, f'the score rises while riding ({first} then {later})')

    # A hidden tab pauses the run: the score stands still until it shows again.
    browser.js("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
               "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
               "document.dispatchEvent(new Event('visibilitychange'));")
    time.sleep(0.3)
    paused = int(browser.read('var point'))
    time.sleep(1)
    still = int(browser.read('var point'))
    check(still == paused, f'a hidden tab pauses the run (score {paused} then {still})')
    browser.js("delete document.hidden; delete document.visibilityState;"
               "document.dispatchEvent(new Event('visibilitychange'));")
    browser.key('\ue00c')  # Escape: the pause panel lets the run go on
    browser.wait_for('var point', lambda v: int(v) > still, 3, 'the run goes on after the pause')

    # The run's coins are journaled in the profile while it rides (every ten
    # seconds); the tab then reloads in the middle of the run, and the next
    # visit credits them.
    saved, journal = browser.poll('profile runjrnl', lambda v: v.count(';') == 2 and int(v.split(';')[1]) >= 1, 40)
    check(saved, f'the run in progress is saved with its coins ({journal!r})')
    wait_saved(browser)
    owned = int(browser.read('profile gold')) + int(browser.read('profile runjrnl').split(';')[1] or 0)
    browser.open(url)
    browser.wait_for('mainmenu active', lambda v: v == '1', 60, 'the home screen shows again')
    gold = int(browser.read('profile gold'))
    check(gold == owned, f'the coins survive a reload ({owned} owned and journaled, {gold} after)')
    wait_saved(browser)

    # The stored profile is damaged behind the game's back: the next visit
    # moves it aside, says so, and plays on with the newest backup copy.
    browser.js_async("var done = arguments[arguments.length - 1];"
                     "FS.writeFile('/save/lanerider/profile.db', new Uint8Array(4096).fill(0x5a));"
                     "FS.syncfs(false, function (err) { done(String(err)); });")
    browser.open(url)
    browser.wait_for('mainmenu active', lambda v: v == '1', 60, 'the home screen shows with a damaged profile')
    gold = int(browser.read('profile gold'))
    moved = [line for line in browser.console() if 'moved' in line and 'profile' in line]
    check(bool(moved), 'the damaged profile is moved aside with a message' + (f': {moved[0][:200]}' if moved else ''))
    check(gold == owned, f'the backup copy keeps the coins ({gold})')
    shown, _ = browser.poll('profilenotice/strip active', lambda v: v == '1', 5)
    check(shown, 'the strip at the top tells the player: ' + browser.read('profilenotice/strip/line text')[:120])

    # A second tab of the same page does not play the same profile: it says
    # the game is open in another tab, and starts once that tab is closed.
    wait_saved(browser)
    first = browser.tab()
    browser.new_tab()
    browser.open(url)
    status = ''
    for _ in range(100):
        status = browser.js("return document.getElementById('status').textContent;")
        if 'another tab' in status:
            break
        time.sleep(0.1)
    started = browser.js("return typeof Module !== 'undefined' && !!Module.calledRun;")
    check('another tab' in status and not started,
          f'a second tab says the game is open in another tab ({status!r}, the game started: {started})')
    second = browser.tab()
    browser.switch_to(first)
    browser.close_tab()
    browser.switch_to(second)
    browser.wait_for('mainmenu active', lambda v: v == '1', 60, 'the second tab plays once the first one closes')
    gold = int(browser.read('profile gold'))
    check(gold == owned, f'the second tab plays on with the saved profile ({gold} coins)')

    # The browser refuses a copy (storage full, a private window): the page
    # says so at its top until a copy succeeds again.
    note = "return document.getElementById('note').textContent;"
    browser.js("window.lrSync = FS.syncfs; FS.syncfs = function (populate, done) { done(new Error('quota exceeded')); };"
               "Module.lrSaveProfile();")
    refused = browser.js(note)
    check('not saving your progress' in refused, f'a refused copy is told on the page ({refused!r})')
    browser.js("FS.syncfs = window.lrSync; Module.lrSaveProfile();")
    wait_saved(browser)
    cleared = browser.js(note)
    check(cleared == '', f'the next copy that succeeds clears it ({cleared!r})')
    return checks


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('web', help='the folder scripts/web.sh --build-only made (build/web)')
    parser.add_argument('--shot', help='save the home screen\'s picture here')
    parser.add_argument('--size', default='1280x720')
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split('x'))
    server = serve(args.web)
    browser = Browser(width, height)
    try:
        url = f'http://127.0.0.1:{server.server_address[1]}/?arg=--seed&arg=7'
        play(browser, url, args.shot)
        print('browser test: every check holds')
        return 0
    except AssertionError as failure:
        print(f'browser test: {failure}', file=sys.stderr)
        for line in browser.console()[-20:]:
            print('  console: ' + line[:300], file=sys.stderr)
        return 1
    finally:
        browser.close()
        server.shutdown()


if __name__ == '__main__':
    sys.exit(main())
