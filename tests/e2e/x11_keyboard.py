"""Real keys through XTest on a keymap that stays fixed while the program runs.

Xvfb's keymap is a US one, so Cyrillic letters have no key. A tool that binds
a spare key to each letter for the time of one keystroke (xdotool type) races
with the program: the program re-reads the keymap when it handles the change,
and if by then the key is unbound again, the press reaches it as no character
at all. So every letter the test will type gets its own spare key once,
before the program starts and reads the keymap, and is then pressed as a
user presses it: Shift for a capital."""
from Xlib import X, XK
from Xlib.ext import xtest


def _keysym(character):
    # Latin-1 keysyms are the code points themselves; others take the
    # Unicode form 0x1000000 + code point.
    code = ord(character)
    return code if code < 0x100 else 0x1000000 + code


class Keyboard:
    def __init__(self, conn, letters):
        """Binds every letter of `letters` (either case) that has no key yet;
        call before the program opens its display."""
        self.conn = conn
        first = conn.display.info.min_keycode
        mapping = conn.get_keyboard_mapping(first, conn.display.info.max_keycode - first + 1)
        # keysym -> (key, whether Shift): the first two columns are the plain and shifted levels.
        self.keys = {}
        for keycode, row in enumerate(mapping, first):
            for shifted in (0, 1):
                if row[shifted]:
                    self.keys.setdefault(row[shifted], (keycode, shifted == 1))
        spare = [keycode for keycode, row in enumerate(mapping, first) if not any(row)]
        missing = sorted({c.lower() for c in letters if _keysym(c) not in self.keys})
        if len(missing) > len(spare):
            raise AssertionError(f"no spare keys for {missing}")
        for keycode, letter in zip(spare, missing):
            lower, upper = _keysym(letter.lower()), _keysym(letter.upper())
            conn.change_keyboard_mapping(keycode, [[lower, upper] + [X.NoSymbol] * (len(mapping[0]) - 2)])
            self.keys[lower], self.keys[upper] = (keycode, False), (keycode, True)
        conn.sync()

    def _tap(self, keycode, *held):
        for key in held:
            xtest.fake_input(self.conn, X.KeyPress, key)
        xtest.fake_input(self.conn, X.KeyPress, keycode)
        xtest.fake_input(self.conn, X.KeyRelease, keycode)
        for key in reversed(held):
            xtest.fake_input(self.conn, X.KeyRelease, key)
        self.conn.sync()

    def chord(self, modifier, key):
        """One key with one modifier held, both named by keysym: ("Control_L", "a")."""
        self._tap(self.keys[XK.string_to_keysym(key)][0], self.keys[XK.string_to_keysym(modifier)][0])

    def type(self, text):
        shift = self.keys[XK.XK_Shift_L][0]
        for character in text:
            if _keysym(character) not in self.keys:
                raise AssertionError(f"{character!r} has no key: name it when making the Keyboard")
            keycode, shifted = self.keys[_keysym(character)]
            self._tap(keycode, *([shift] if shifted else []))
