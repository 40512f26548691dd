"""A minimal X clipboard manager: it owns CLIPBOARD_MANAGER and, when a
program that owns the clipboard hands it over on its way out (a conversion
to SAVE_TARGETS), fetches the clipboard's text from it and answers. What it
saved is in `saved` once `handed_over` is set. A busy manager is played by
`delay`: the seconds it lets pass before it fetches the text. Run by
Debian's python3, which has python3-xlib."""
import threading
import time

from Xlib import X, display
from Xlib.protocol import event


class ClipboardManager:
    def __init__(self, display_name, delay=0.0):
        self.delay = delay
        self.conn = display.Display(display_name)
        self.window = self.conn.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        atom = self.conn.intern_atom
        self.manager, self.clipboard = atom("CLIPBOARD_MANAGER"), atom("CLIPBOARD")
        self.save_targets, self.text_type, self.store = atom("SAVE_TARGETS"), atom("UTF8_STRING"), atom("SAVED")
        self.window.set_selection_owner(self.manager, X.CurrentTime)
        self.conn.sync()
        assert self.conn.get_selection_owner(self.manager) == self.window, "CLIPBOARD_MANAGER not taken"
        self.saved = None
        self.handed_over = threading.Event()
        self.pending = None
        self.stopping = False
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _serve(self):
        while not self.stopping:
            if not self.conn.pending_events():
                self.handed_over.wait(0.02)
                continue
            happened = self.conn.next_event()
            if happened.type == X.SelectionRequest and happened.target == self.save_targets:
                # Fetch the text while its owner still serves it.
                self.pending = happened
                time.sleep(self.delay)
                self.window.convert_selection(self.clipboard, self.text_type, self.store, happened.time)
                self.conn.flush()
            elif happened.type == X.SelectionNotify and self.pending is not None:
                if happened.property != X.NONE:
                    value = self.window.get_full_property(self.store, X.AnyPropertyType)
                    self.saved = value.value.decode("utf-8") if value else None
                request = self.pending
                self.pending = None
                request.requestor.send_event(event.SelectionNotify(
                    time=request.time, requestor=request.requestor, selection=request.selection,
                    target=request.target, property=request.property), X.NoEventMask)
                self.conn.flush()
                self.handed_over.set()

    def close(self):
        self.stopping = True
        self.thread.join(timeout=5)
        self.conn.close()
