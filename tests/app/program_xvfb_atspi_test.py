#!/usr/bin/python3
"""The real program read as a screen reader reads it.

On the X display GRAVITARIA_XVFB_DISPLAY (skipped without it, or without
dbus-run-session, the AT-SPI bus launcher, xdotool or pyatspi), in a D-Bus
session of its own with its own accessibility bus, the program runs with its
accessibility bridge on and is driven with the keyboard through the X
server. The test reads the accessibility tree and its events as a screen
reader does:

- every input of the main window is named after its caption, each name its
  own; the numeric fields are spin buttons with a value and bounds;
- the start window's links are focusable links;
- after a flight the map, the speed chart and the energy chart have their
  descriptions, and the status line is a notification that is shown again
  with what happened (what a screen reader speaks);
- while the memo is shown, Tab never lands in the notebook;
- Tab leaves the flights table.

Usage: program_xvfb_atspi_test.py PROGRAM. Exit code 77: skipped.
Every process it starts is ended before it returns.
"""
import os
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
MAIN_TITLE = "Simulateur du mouvement des satellites - Attracteur en cours : Terre"
START_TITLE = "Simulation du mouvement des satellites"
FLIGHTS_TITLE = "Bilan des vols"
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The main window's inputs and the captions they are named after.
CAPTIONS = {
    "X initial en km": "spin button",
    "Y initial en km": "spin button",
    "Vitesse initiale Vox (m/s)": "spin button",
    "Vitesse initiale Voy (m/s)": "spin button",
    "Masse (kg)": "spin button",
    "Puissance de dix de la masse (kg)": "spin button",
    "Rayon (km)": "spin button",
    "Masse du satellite (kg)": "spin button",
    "Durée dt entre deux positions successives (s)": "spin button",
    "Nombre de positions calculées [100 .. 1000]": "spin button",
    "Temporisation (ms)": "slider",
    "Tableau des positions": "text",
}
INPUT_ROLES = {"spin button", "text", "slider", "table", "entry"}


def skip(reason):
    print("SKIPPED:", reason)
    sys.exit(SKIP)


class Failures:
    def __init__(self):
        self.items = []

    def check(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what)
        if not ok:
            self.items.append(what)


class Session:
    """The accessibility bus, the program and the keyboard."""

    def __init__(self, program, display):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        self.program_path = program
        self.display = display
        self.launcher = None
        self.program = None
        self.registry_pid = None
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.session_bus = bus
        env = dict(os.environ, DISPLAY=display)
        # The launcher of this session's accessibility bus, in a process
        # group of its own with the bus and the registry it starts.
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                         start_new_session=True,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait(lambda: self.has_owner("org.a11y.Bus"), 20, "the accessibility bus launcher")
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), 0, 10000, None)
        self.address = reply.unpack()[0]
        # pyatspi reads the bus from here; the program asks the session.
        os.environ["AT_SPI_BUS_ADDRESS"] = self.address
        import pyatspi
        self.pyatspi = pyatspi
        self.focused = None
        self.focus_events = 0
        self.shown = []
        self.described = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_described, "object:property-change:accessible-description")

    def has_owner(self, name):
        from gi.repository import GLib
        reply = self.session_bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "NameHasOwner",
                                           GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                           0, 5000, None)
        return reply.unpack()[0]

    # ---- events
    def on_focus(self, event):
        if event.detail1:
            self.focused = event.source
            self.focus_events += 1

    def on_showing(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "notification":
                self.shown.append(event.source.name)
        except Exception:  # an object gone meanwhile
            pass

    def on_described(self, event):
        try:
            self.described.append(event.source.name)
        except Exception:
            pass

    def pump(self, seconds=0.0):
        """Dispatches the bus messages for `seconds` (at least once)."""
        ctx = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while ctx.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.05)

    def wait(self, condition, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if hasattr(self, "pyatspi"):
                self.pump()
            try:
                value = condition()
            except Exception:
                value = None
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError("waited %d s for %s" % (seconds, what))

    # ---- the program
    def start(self):
        env = {k: v for k, v in os.environ.items() if k != "AT_SPI_BUS_ADDRESS"}
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("WAYLAND_DISPLAY", None)
        self.program = subprocess.Popen([self.program_path], env=env, start_new_session=True)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def frame(self, title):
        app = self.application()
        if app is None:
            return None
        for i in range(app.childCount):
            f = app.getChildAtIndex(i)
            if f is not None and f.name == title and f.getState().contains(self.pyatspi.STATE_SHOWING):
                return f
        return None

    def window_id(self, title):
        out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.program.pid),
                              "--name", "^" + title + "$"], capture_output=True, text=True,
                             env=dict(os.environ, DISPLAY=self.display), timeout=20).stdout.split()
        return out[0] if len(out) == 1 else None

    def keys(self, title, *keys):
        env = dict(os.environ, DISPLAY=self.display)
        window = self.wait(lambda: self.window_id(title), 20, "the window " + title)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, timeout=20)
        self.pump(0.2)
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env, timeout=20)
            self.pump(0.15)

    def move_focus(self, title, key):
        """Presses `key` and waits for the focus event it causes; the
        object that has the focus then."""
        before = self.focus_events
        self.keys(title, key)
        self.wait(lambda: self.focus_events > before, 10, "the focus to move on " + key)
        self.pump(0.1)
        return self.focused

    def close(self):
        """Ends the program, the registry and the bus launcher's group."""
        if self.program is not None and self.program.poll() is None:
            try:
                os.killpg(self.program.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.program.wait(10)
        if self.launcher is not None:
            try:
                os.killpg(self.launcher.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.launcher.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.launcher.pid, signal.SIGKILL)
                self.launcher.wait(10)
        # The launcher leaves the bus's address on the display's root window.
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"],
                       env=dict(os.environ, DISPLAY=self.display),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)


def descendants(obj, depth=0):
    if obj is None or depth > 30:
        return
    yield obj
    for i in range(obj.childCount):
        yield from descendants(obj.getChildAtIndex(i), depth + 1)


def ancestors(obj):
    seen = 0
    obj = obj.parent if obj is not None else None
    while obj is not None and seen < 40:
        yield obj
        obj = obj.parent
        seen += 1


def named_inputs(frame, pyatspi):
    """The main window's focusable inputs, and those named after a caption
    of their own: a name, not the title of a group box around them, and no
    other input's name."""
    groups = {o.name for o in descendants(frame) if o.getRoleName() in ("panel", "grouping") and o.name}
    inputs = [o for o in descendants(frame)
              if o.getRoleName() in INPUT_ROLES and o.getState().contains(pyatspi.STATE_FOCUSABLE)]
    names = [o.name for o in inputs]
    named = [o for o in inputs if o.name and o.name not in groups and names.count(o.name) == 1]
    return inputs, named


def run(program, display):
    failures = Failures()
    s = Session(program, display)
    try:
        pyatspi = s.pyatspi
        s.start()
        start = s.wait(lambda: s.frame(START_TITLE), 30, "the start window in the tree")
        links = [o for o in descendants(start) if o.getRoleName() == "link"]
        failures.check(len(links) == 3 and all(l.getState().contains(pyatspi.STATE_FOCUSABLE) for l in links),
                       "the start window's three links are focusable links: %s" % [l.name for l in links])

        s.keys(START_TITLE, "Return")
        main = s.wait(lambda: s.frame(MAIN_TITLE), 30, "the main window in the tree")

        # ---- names and roles
        inputs, named = named_inputs(main, pyatspi)
        print("MEASURE named inputs: %d of %d" % (len(named), len(inputs)))
        failures.check(len(inputs) == len(CAPTIONS) and len(named) == len(inputs),
                       "every input is named after its own caption (%d of %d)" % (len(named), len(inputs)))
        by_name = {o.name: o for o in named}
        for caption, role in CAPTIONS.items():
            o = by_name.get(caption)
            failures.check(o is not None and o.getRoleName() == role, "%s: %s named %r" % (role, caption, caption))
        for caption in ("X initial en km", "Nombre de positions calculées [100 .. 1000]"):
            o = by_name.get(caption)
            value = o.queryValue() if o is not None else None
            failures.check(value is not None and value.minimumValue <= value.currentValue <= value.maximumValue,
                           "%s has a value within its bounds" % caption)
        x = by_name.get("X initial en km")
        failures.check(x is not None and x.queryValue().currentValue == 30000,
                       "X initial en km reads 30000")

        # ---- a flight: Return in the start field launches the Earth's,
        # which falls on the Earth
        s.shown.clear()
        s.described.clear()
        s.keys(MAIN_TITLE, "Return")
        status = s.wait(lambda: next((o for o in descendants(main) if o.getRoleName() == "notification"
                                      and o.name), None), 60, "the end of the flight's status")
        s.pump(0.5)
        print("STATUS at the end of the flight: %s" % status.name)
        failures.check(status.name.startswith("Collision avec l'astre à t = 19"),
                       "the status says the collision and its time: %r" % status.name)
        failures.check(status.name in s.shown,
                       "the status was shown to assistive technology (what a screen reader speaks)")
        labels = [o.name for o in descendants(status) if o.getRoleName() == "label"]
        failures.check(labels == [status.name], "the notification's label holds the text: %s" % labels)
        charts = {o.name: o.description for o in descendants(main) if o.getRoleName() == "chart"}
        print("CHARTS:", charts)
        map_text = charts.get("Carte de la trajectoire", "")
        failures.check("chute radiale" in map_text and "positions" in map_text and "Collision" in map_text,
                       "the map describes the flight: %r" % map_text)
        speed = [d for n, d in charts.items() if n.startswith("Graphe de la vitesse")]
        failures.check(len(speed) == 1 and speed[0].startswith("Vitesse V du dernier vol"),
                       "the speed chart describes the speeds: %s" % speed)
        failures.check("Carte de la trajectoire" in s.described,
                       "the map told assistive technology its description changed")
        # Shift+Tab from the start field reaches the map, where a screen
        # reader says its name and its description.
        f = s.move_focus(MAIN_TITLE, "shift+Tab")
        failures.check(f is not None and f.getRoleName() == "chart" and f.name == "Carte de la trajectoire"
                       and f.description == map_text, "Shift+Tab from the start field reaches the described map")
        s.move_focus(MAIN_TITLE, "Tab")

        # ---- the memo covers the notebook: Tab never lands there
        tab_list = next(o for o in descendants(main) if o.getRoleName() == "page tab list")
        notebook = tab_list.parent
        s.keys(MAIN_TITLE, "alt+m")
        s.wait(lambda: any(o.getRoleName() == "text" and o.name == "Tableau des positions"
                           and o.getState().contains(pyatspi.STATE_SHOWING) for o in descendants(main)),
               10, "the memo shown")
        stops = []
        for _ in range(24):
            f = s.move_focus(MAIN_TITLE, "Tab")
            stops.append(f.name if f is not None else None)
            inside = f is not None and (f == notebook or any(a == notebook for a in ancestors(f)))
            if inside:
                failures.check(False, "Tab landed under the memo on %r" % f.name)
                break
        failures.check(len(set(stops)) > 5, "Tab goes round the controls beside the memo: %s" % stops)
        s.keys(MAIN_TITLE, "alt+m")

        # ---- the flights window from the keyboard: Tab from the start
        # field reaches the tabs, Right shows "Bilan", Alt+B opens the window
        for _ in range(30):
            if s.focused is not None and s.focused.name == "X initial en km":
                break
            s.move_focus(MAIN_TITLE, "Tab")
        for _ in range(4):
            s.move_focus(MAIN_TITLE, "Tab")
        failures.check(s.focused is not None and s.focused.getRoleName() == "page tab list",
                       "four Tabs from the start field reach the tabs")
        s.keys(MAIN_TITLE, "Right", "Right", "Right", "alt+b")
        flights = s.wait(lambda: s.frame(FLIGHTS_TITLE), 20, "the flights window")
        energy = next((o for o in descendants(flights) if o.getRoleName() == "chart"), None)
        failures.check(energy is not None and energy.description.startswith("Énergies du dernier vol"),
                       "the energy chart describes the energies: %r" % (energy.description if energy else None))
        toggles = [o for o in descendants(energy)] if energy is not None else []
        toggles = [o for o in toggles if o.getRoleName() == "check box"]
        failures.check([t.name for t in toggles] == ["Ec", "Ep", "Em"] and
                       all(t.getState().contains(pyatspi.STATE_CHECKED) for t in toggles),
                       "the energy legend's check boxes are named after their curves and ticked")
        table = next((o for o in descendants(flights) if o.getRoleName() == "table"), None)
        for _ in range(20):
            if s.focused is not None and s.focused == table:
                break
            s.move_focus(FLIGHTS_TITLE, "Tab")
        failures.check(s.focused == table, "Tab reaches the flights table")
        left = s.move_focus(FLIGHTS_TITLE, "Tab")
        failures.check(left is not None and left != table and not any(a == table for a in ancestors(left)),
                       "Tab leaves the flights table for %r" % (left.name if left else None))
        s.keys(FLIGHTS_TITLE, "Escape")
        s.wait(lambda: s.frame(FLIGHTS_TITLE) is None, 10, "the flights window closed by Escape")

        s.keys(MAIN_TITLE, "alt+q")
        try:
            s.program.wait(20)
        except subprocess.TimeoutExpired:
            pass
        failures.check(s.program.returncode == 0, "Alt+Q ends the program (exit code %s)" % s.program.returncode)
    finally:
        s.close()
    if failures.items:
        print("%d failure(s)" % len(failures.items))
        return 1
    return 0


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    display = os.environ.get("GRAVITARIA_XVFB_DISPLAY")
    if not display:
        skip("GRAVITARIA_XVFB_DISPLAY is not set")
    for tool in ("xdotool", "xprop"):
        if shutil.which(tool) is None:
            skip(tool + " is not installed")
    if not os.access(LAUNCHER, os.X_OK):
        skip("at-spi2-core is not installed")
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        skip("python3-pyatspi is not installed")
    if os.environ.get("GRAVITARIA_ATSPI_SESSION") != "1":
        # A D-Bus session of this test's own, ended with it.
        runner = shutil.which("dbus-run-session")
        if runner is None:
            skip("dbus-run-session is not installed")
        env = dict(os.environ, GRAVITARIA_ATSPI_SESSION="1")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.run([runner, "--", sys.executable, "-u", os.path.abspath(__file__), sys.argv[1]],
                              env=env).returncode
    return run(sys.argv[1], display)


if __name__ == "__main__":
    sys.exit(main())
