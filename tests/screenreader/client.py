"""A screen reader's view of the simulator, through AT-SPI.

Starts the simulator with the instructor's station and time frozen, finds its
objects on the accessibility bus by role and name, presses buttons through
their actions as a screen reader does, plays ticks with the station's "Krok"
and records the events a screen reader follows. Each case of the table runs
on a fresh simulator; the first failed check fails the case.

    client.py SIMULATOR RECORDING
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEVICE = "Symulator Sekvar [Q7]"
STATION = "Stanowisko instruktora"
WINDOW_ROLES = ("frame", "window")
TEXT_ROLES = ("text", "static", "label")
ANNOUNCEMENT_EVENTS = ("object:state-changed:showing",)
FOLLOWED_EVENTS = (
    "object:state-changed:showing",
    "object:state-changed:focused",
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "focus:",
)


# What the display reads on pages 0 to 7 at start.
PAGES = (
    "U1 brak napięcia, W1 wyłączony, U2 brak napięcia, W2 wyłączony, U3 brak napięcia, W3 wyłączony, "
    "W4 wyłączony, W5 wyłączony, Blokada",
    "Nastawy. Top. zaniku U. 0 ms",
    "Nastawy. Top. powrotu U. 0 ms",
    "Nastawy. Top. rozruchu wył. 0 ms",
    "Nastawy. Top. rozruchu zał. 0 ms",
    "Nastawy. Blokowanie automatu. Odblokowany",
    "Nastawy. Bl. cykli powrotnych. Odblokowane",
    "Nastawy. Zasilanie z UPS. Wył.",
)

# What is heard when U1 is switched off in automatic operation, all delays 0.
LOSS_OF_U1 = (
    "U1 wyłączone.",
    "Zanik U1. W1 wyłączony przez automat (reguła 19).",
    "W4 załączony przez automat (reguła 15).",
)


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


# How long anything awaited on the bus may take: generous, for a loaded
# machine and the first start after a build, when nothing is in the page cache.
PATIENCE = 120


def pump(seconds):
    """Lets the bus deliver what is on its way."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.005)


def settle(events, quiet=0.3):
    """Lets the bus deliver until no event has come for `quiet` seconds."""
    end = time.monotonic() + PATIENCE
    count, since = len(events), time.monotonic()
    while time.monotonic() - since < quiet and time.monotonic() < end:
        pump(0.02)
        if len(events) != count:
            count, since = len(events), time.monotonic()


def wait_for(condition, seconds=PATIENCE):
    """Lets the bus deliver until the condition holds; whether it came to hold."""
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= end:
            return False
        pump(0.02)
    return True


class Event:
    def __init__(self, event):
        self.type = event.type
        source = event.source
        self.role = source.get_role_name() if source else ""
        self.name = (source.get_name() or "") if source else ""
        self.description = (source.get_description() or "") if source else ""
        self.detail = event.detail1
        self.data = event.any_data if isinstance(event.any_data, str) else ""

    def __repr__(self):
        return f"{self.type} {self.role} {self.name!r} {self.data!r}"


class Simulator:
    def __init__(self, program, station=True):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        env.pop("QT_ACCESSIBILITY", None)
        arguments = ["--instructor", "--paused"] if station else ["--paused"]
        self.process = subprocess.Popen([program, *arguments], env=env)
        self.events = []
        self.listener = Atspi.EventListener.new(lambda e: self.events.append(Event(e)))
        for kind in FOLLOWED_EVENTS:
            self.listener.register(kind)
        self.app = self._application(2 if station else 1)
        self.device = self.find(DEVICE, root=self.app, depth=1)
        self.station = self.find(STATION, root=self.app, depth=1) if station else None
        settle(self.events)  # what the start told is no case's business
        self.events.clear()

    def close(self):
        for kind in FOLLOWED_EVENTS:
            self.listener.deregister(kind)
        self.process.terminate()
        self.process.wait(10)

    def _application(self, windows):
        found = []

        def appeared():
            if self.process.poll() is not None:
                raise Failed(f"the simulator ended with status {self.process.returncode} before it appeared")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app and app.get_process_id() == self.process.pid and app.get_child_count() >= windows:
                    found.append(app)
                    return True
            return False

        if not wait_for(appeared):
            raise Failed(f"the simulator did not appear on the accessibility bus within {PATIENCE} s")
        return found[0]

    def find(self, name, role=None, root=None, depth=40):
        """The first object with this name (and role), depth first, showing or not."""
        root = root or self.app
        stack = [(root, 0)]
        while stack:
            node, level = stack.pop()
            if node is not root and node.get_name() == name and (role is None or node.get_role_name() == role):
                return node
            if level < depth:
                count = node.get_child_count()
                stack.extend((node.get_child_at_index(i), level + 1) for i in reversed(range(count)))
        raise Failed(f"no {role or 'object'} named {name!r}")

    def press(self, name, root=None):
        """Presses a button through its action, as a screen reader does."""
        button = self.find(name, "push button", root or self.device)
        Atspi.Action.do_action(button, 0)
        pump(0.15)

    def step(self, ticks=1):
        button = self.find("Krok", root=self.station)
        for _ in range(ticks):
            Atspi.Action.do_action(button, 0)
        pump(0.15 + 0.01 * ticks)

    def display(self):
        lcd = self.find("Wyświetlacz", root=self.device)
        return Atspi.Text.get_text(lcd, 0, Atspi.Text.get_character_count(lcd))

    def described(self, name):
        return self.find(name, root=self.device).get_description()

    def display_told(self, awaited=0):
        """The words the display told as inserted since the events were last
        cleared, once there are `awaited` of them or the bus kept them too long."""
        def told():
            return [e.data for e in self.events
                    if e.type.startswith("object:text-changed:insert") and e.name == "Wyświetlacz"]
        wait_for(lambda: len(told()) >= awaited)
        return told()

    def focused(self, awaited=0):
        """The objects that gained focus since the events were last cleared,
        once there are `awaited` of them or the bus kept them too long."""
        def gained():
            return [e for e in self.events if e.type == "object:state-changed:focused" and e.detail == 1]
        wait_for(lambda: len(gained()) >= awaited)
        settle(self.events)
        return gained()

    def heard(self, awaited=0):
        """The announcements since the last call, in order, once there are
        `awaited` of them or the bus kept them too long."""
        def texts():
            return [e.name for e in self.events
                    if e.type in ANNOUNCEMENT_EVENTS and e.role == "notification" and e.detail == 1]
        wait_for(lambda: len(texts()) >= awaited)
        heard = texts()
        self.events.clear()
        return heard

    def automatic_operation(self):
        for name in ("Zał. U1", "Zał. U2", "Zał. U3", "Praca automatyczna"):
            self.press(name)
        self.step(3)


def names_and_roles(sim, record):
    check(sim.device.get_role_name() in WINDOW_ROLES, f"the device window is a {sim.device.get_role_name()}")
    check(sim.station.get_role_name() in WINDOW_ROLES, f"the station is a {sim.station.get_role_name()}")
    for name in ("Zał. U1", "Praca automatyczna", "Następna strona", "Opis Sekvar"):
        sim.find(name, "push button", sim.device)
    check(sim.find("Opis Sekvar", "text", sim.device).get_role_name() == "text", "the page is not a text")
    lcd = sim.find("Wyświetlacz", root=sim.device)
    check(lcd.get_role_name() in TEXT_ROLES, f"the display is a {lcd.get_role_name()}")
    for name in ("Dziennik zdarzeń", "Stan automatu", "Wykres czasowy"):
        sim.find(name, root=sim.station)


def display_pages(sim, record):
    sim.step()
    pages = []
    for page, expected in enumerate(PAGES):
        text = sim.display()
        check(text == expected, f"page {page} reads {text!r}, not {expected!r}")
        pages.append(text)
        sim.events.clear()
        sim.press("Następna strona")
        sim.step()
        told = sim.display_told(1)
        check(told == [PAGES[(page + 1) % len(PAGES)]], f"the change to page {page + 1} was told as {told}")
    check(sim.display() == PAGES[0], "page 0 does not come back after page 7")
    sim.events.clear()
    sim.step(3)
    check(not sim.display_told(), "ticks that change nothing told the display again")
    record.append("Strony wyświetlacza:")
    record.extend(f"  {n}: {text}" for n, text in enumerate(pages))


def setting_change_heard(sim, record):
    sim.press("Następna strona")
    sim.step()
    sim.heard()
    sim.press("Zwiększ nastawę")
    sim.step()
    heard = sim.heard(1)
    check(heard == ["Top. zaniku U, 100 ms."], f"the new setting was not heard: {heard}")


def loss_of_u1_announced(sim, record):
    sim.automatic_operation()
    sim.heard()
    sim.press("Wył. U1")
    sim.step(6)
    heard = sim.heard(len(LOSS_OF_U1))
    check(tuple(heard) == LOSS_OF_U1, f"heard {heard}")
    record.append("Zanik U1 w pracy automatycznej:")
    record.extend(f"  {text}" for text in heard)


def hidden_button_inert(sim, record):
    sim.automatic_operation()
    before = sim.described("Wyłącznik W2")
    sim.press("Wył. W2")  # hidden in automatic operation
    sim.step()
    check(sim.described("Wyłącznik W2") == before, "a hidden button switched W2")
    sim.press("O firmie")  # an information page covers the operator buttons
    lamp = sim.described("Lampka U1")
    sim.press("Wył. U1")
    sim.step()
    check(sim.described("Lampka U1") == lamp, "a covered button switched U1 off")


def focus_on_pages(sim, record):
    """On the device window alone, which is then the active window."""
    start = sim.find("Zał. U1", "push button", sim.device)
    Atspi.Component.grab_focus(start)
    settle(sim.events)
    sim.events.clear()
    sim.press("Opis Sekvar")
    focused = sim.focused(1)
    check(len(focused) == 1, f"opening the page moved focus {len(focused)} times: {focused}")
    check(focused[0].name == "Opis Sekvar", f"focus went to {focused[0]!r}, not to the page")
    sim.events.clear()
    sim.press("Powrót do symulacji")
    focused = sim.focused(1)
    check(focused and focused[-1].name == "Zał. U1", f"focus did not come back to Zał. U1: {focused}")


focus_on_pages.station = False


CASES = (names_and_roles, display_pages, setting_change_heard, loss_of_u1_announced, hidden_button_inert,
         focus_on_pages)


def main():
    if len(sys.argv) != 3:
        print("usage: client.py SIMULATOR RECORDING", file=sys.stderr)
        return 2
    program, recording = sys.argv[1:]
    Atspi.init()
    record, failures = [], 0
    for case in CASES:
        sim = None
        try:
            sim = Simulator(program, getattr(case, "station", True))
            case(sim, record)
            print(f"PASS {case.__name__}")
        except Failed as failure:
            failures += 1
            print(f"FAIL {case.__name__}: {failure}")
        finally:
            if sim:
                sim.close()
    with open(recording, "w", encoding="utf-8") as out:
        out.write("\n".join(record) + "\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
