#!/usr/bin/python3
"""The calculator's window read and driven over AT-SPI, as a screen reader or a voice-control
tool meets it.

Usage: window_over_atspi.py PROBE

PROBE is the calculator's window with a line to its model (atspi_probe.cpp): asked "dump", it
answers with what the model holds for every control of every open window and the child indexes
that lead to the control's accessible object. The test starts a virtual display and a private
session bus of its own (AT-SPI's bus launcher and registry start on it), runs the probe there,
and checks every page and dialog: each focusable control's role, name, value and states on the
bus against the model, each frame's name, the main window's role; then that a new message raises
a name-changed event, that a text written through EditableText is what the next Calculate uses,
that a locked field refuses a written text, that a bar value written through Value or moved by
its actions is the model's, and that a focus grabbed over AT-SPI runs the field's GotFocus.
"""
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import warnings

# Every wait is bounded; the whole run takes a few seconds.
WAIT_SECONDS = 10
RUN_SECONDS = 90


def start_display():
    """A virtual display on a number of its own, away from the low ones people pick by hand; the
    server tells the number once it takes connections."""
    first = random.randrange(100, 900)
    for number in range(first, first + 20):
        if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        ready_r, ready_w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-displayfd", str(ready_w), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=[ready_w], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ready_w)
        with os.fdopen(ready_r) as ready:
            # The number comes once the server listens; end of file if it gives up (the number
            # taken meanwhile), nothing at all if it hangs.
            if not select.select([ready], [], [], WAIT_SECONDS)[0]:
                end_process(xvfb, xvfb.terminate)
                raise RuntimeError("the virtual display told no number within %d seconds" % WAIT_SECONDS)
            told = ready.readline().strip()
        if told:
            return xvfb, ":" + told
        xvfb.wait(WAIT_SECONDS)
    raise RuntimeError("no virtual display would start")


def end_process(process, ask):
    """Ends a process of the test's own: asked to end, then killed if it does not in time."""
    ask()
    try:
        process.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def outer(probe):
    """Starts the display, then runs the test on a private session bus; cleans up after."""
    missing = [tool for tool in ("Xvfb", "dbus-run-session", "/usr/libexec/at-spi-bus-launcher") if not shutil.which(tool)]
    if missing:
        print("missing %s: run scripts/setup.sh" % ", ".join(missing), file=sys.stderr)
        return 1
    home = tempfile.mkdtemp(prefix="zc-atspi-")
    os.chmod(home, 0o700)
    xvfb, display = start_display()
    try:
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
                   XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The bus is this run's own: nothing may lead to another session's.
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner", probe],
                               env=env, timeout=RUN_SECONDS + 10)
    finally:
        end_process(xvfb, xvfb.terminate)
        shutil.rmtree(home, ignore_errors=True)


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, ok, message):
        if not ok:
            self.messages.append(message)
        return ok


def inner(probe_path):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    def out_of_time(*_):
        raise TimeoutError("the run took longer than %d seconds" % RUN_SECONDS)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(RUN_SECONDS)
    Atspi.set_timeout(5000, 15000)
    failures = Failures()
    check = failures.check
    desktop = Atspi.get_desktop(0)

    # Name changes heard as a screen reader hears them: the listener is there before the window.
    names_heard = []
    listener = Atspi.EventListener.new(lambda event: names_heard.append(event.source))
    listener.register("object:property-change:accessible-name")

    probe = subprocess.Popen([probe_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def pump():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait_for(condition, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("waited in vain for " + what)
            time.sleep(0.02)

    def dump():
        probe.stdin.write("dump\n")
        probe.stdin.flush()
        line = probe.stdout.readline()
        if not line:
            raise RuntimeError("the probe ended")
        windows = json.loads(line)
        for w in windows:
            w["by_name"] = {c["name"]: c for c in w["controls"]}
        return windows

    def find_app():
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_process_id() == probe.pid:
                return child
        return None

    def window_on_bus(app, caption):
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == caption and child.get_state_set().contains(Atspi.StateType.SHOWING):
                return child
        return None

    def at_path(window, path):
        obj = window
        for index in path:
            obj = obj.get_child_at_index(index)
        return obj

    def states(obj):
        return set(obj.get_state_set().get_states())

    def do_action(obj, name):
        for i in range(obj.get_n_actions()):
            # The binding offers only this deprecated name: Action.get_name is hidden by Accessible's.
            with warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)
                found = obj.get_action_name(i)
            if found == name:
                return obj.do_action(i)
        raise AssertionError("%s has no action %s" % (obj.get_name(), name))

    try:
        app = wait_for(find_app, "the calculator on the accessibility bus")
        # Every read goes to the window itself, never to a cached copy.
        app.set_cache_mask(Atspi.Cache.NONE)

        roles = {"CommandButton": Atspi.Role.PUSH_BUTTON, "OptionButton": Atspi.Role.RADIO_BUTTON,
                 "CheckBox": Atspi.Role.CHECK_BOX, "TextBox": Atspi.Role.TEXT, "ScrollBar": Atspi.Role.SCROLL_BAR}

        def bus_of(window):
            return wait_for(lambda: window_on_bus(app, window["caption"]), "the window " + window["caption"])

        def check_window(window, where):
            """Every focusable control and every captioned frame of the window against the model."""
            bus = bus_of(window)
            expected_role = Atspi.Role.FRAME if window["name"] == "Form1" else Atspi.Role.DIALOG
            check(bus.get_role() == expected_role, "%s: window role %s" % (where, bus.get_role_name()))
            focusable = 0
            for c in window["controls"]:
                label = "%s: %s.%s" % (where, window["name"], c["name"])
                obj = at_path(bus, c["path"])
                if c["kind"] == "Frame" and c["caption"]:
                    check(c["accessibleName"] != "" and obj.get_name() == c["accessibleName"],
                          "%s frame named %r, model side %r" % (label, obj.get_name(), c["accessibleName"]))
                if not (c["showing"] and c["focusable"]) or c["kind"] not in roles:
                    continue
                focusable += 1
                have = states(obj)
                check(obj.get_role() == roles[c["kind"]], "%s role %s" % (label, obj.get_role_name()))
                check(Atspi.StateType.FOCUSABLE in have, label + " not focusable")
                name = c["accessibleName"]
                check(obj.get_name() == name, "%s named %r, model side %r" % (label, obj.get_name(), name))
                if c["kind"] == "TextBox":
                    text = obj.get_text(0, -1)
                    check(text == c["text"], "%s text %r, model %r" % (label, text, c["text"]))
                    check((Atspi.StateType.READ_ONLY in have) == c["locked"], "%s read-only is not Locked" % label)
                elif c["kind"] == "ScrollBar":
                    value = obj.get_current_value()
                    check(value == c["value"], "%s value %s, model %s" % (label, value, c["value"]))
                elif c["kind"] in ("OptionButton", "CheckBox"):
                    checked = Atspi.StateType.CHECKED in have
                    check(checked == bool(c["value"]), "%s checked %s, model %s" % (label, checked, c["value"]))
            check(focusable > 3, "%s: only %d focusable controls" % (where, focusable))
            return bus

        def main_dump():
            return dump()[0]

        def bus_control(window, name):
            return at_path(bus_of(window), window["by_name"][name]["path"])

        def until_model(condition, what):
            return wait_for(lambda: (lambda d: d if condition(d) else None)(dump()), what)

        # Every page, chosen through its option's own action.
        main = main_dump()
        for page in ("Option0", "Option1", "Option2", "Option3"):
            do_action(bus_control(main, page), "Toggle")
            main = until_model(lambda d: d[0]["by_name"][page]["value"] == 1, "page " + page)[0]
            check_window(main, page)

        # A text written through EditableText is pasted over the field: the next Calculate uses it.
        do_action(bus_control(main, "Option0"), "Toggle")
        main = until_model(lambda d: d[0]["by_name"]["Option0"]["value"] == 1, "page Option0")[0]
        # Numbers are written and read with the model's decimal symbol, the locale's unless stored.
        decimal = main["by_name"]["DecimalSymbol"]["text"]
        side = bus_control(main, "BTtrig(0)")
        side.set_text_contents("012%s50" % decimal)
        written = main_dump()["by_name"]["BTtrig(0)"]["text"]
        check(written == "012%s50" % decimal, "written text in the model: %r" % written)
        check(side.get_text(0, -1) == written, "written text on the bus: %r" % side.get_text(0, -1))
        do_action(bus_control(main, "CalculateButton"), "Press")
        # The first side or angle is side a here.
        main = until_model(lambda d: d[0]["by_name"]["BTtrig(2)"]["text"] == "12%s5" % decimal, "side a = 12.5 from Calculate")[0]
        for field in ("BTtrig(0)", "BTtrig(2)", "BTtrig(3)"):
            text = main["by_name"][field]["text"]
            check(bus_control(main, field).get_text(0, -1) == text, "%s on the bus is not the model's %r" % (field, text))

        # A locked result refuses a written text and keeps showing the model's.
        locked = main["by_name"]["BTtrig(3)"]
        bus_control(main, "BTtrig(3)").set_text_contents("9")
        main = main_dump()
        check(main["by_name"]["BTtrig(3)"]["text"] == locked["text"], "a locked field took a written text")
        check(bus_control(main, "BTtrig(3)").get_text(0, -1) == locked["text"], "a locked field shows a written text")

        # A focus grabbed over AT-SPI runs the field's GotFocus, as Tab does.
        check(bus_control(main, "BTtrig(1)").grab_focus(), "grab_focus refused")
        focused = until_model(lambda d: d[0]["focus"] == "BTtrig(1)", "the focus to reach the model")[0]["by_name"]["BTtrig(1)"]
        check(focused["selLength"] == len(focused["text"]), "GotFocus did not select the text: %s" % focused)

        # A bar value written through Value, or moved by its actions, is the model's.
        bar = bus_control(main, "VScroll1")
        for how, move in (("Value", lambda: bar.set_current_value(5)), ("Decrease", lambda: do_action(bar, "Decrease"))):
            before = main_dump()["by_name"]["VScroll1"]["value"]
            move()
            main = until_model(lambda d: d[0]["by_name"]["VScroll1"]["value"] != before, "the bar's " + how)[0]
            value = main["by_name"]["VScroll1"]["value"]
            check(bar.get_current_value() == value, "%s: bar on the bus %s, model %s" % (how, bar.get_current_value(), value))
            digits = main["by_name"]["RoundTo"]["text"]
            check(bus_control(main, "RoundTo").get_text(0, -1) == digits, how + ": RoundTo on the bus is not the model's")
        check(value == 4, "the bar after Value 5 and Decrease: %s" % value)

        # A new message is heard as the message line's new name.
        do_action(bus_control(main, "Option1"), "Toggle")
        main = until_model(lambda d: d[0]["by_name"]["Option1"]["value"] == 1, "page Option1")[0]
        # A written "-" is the number's sign: it does not negate the text it replaces.
        bus_control(main, "PointX(2)").set_text_contents("-12%s5" % decimal)
        written = main_dump()["by_name"]["PointX(2)"]["text"]
        check(written == "-12%s5" % decimal, "a written negative number in the model: %r" % written)
        bus_control(main, "PointY(3)").set_text_contents("")
        del names_heard[:]
        do_action(bus_control(main, "CalculateButton"), "Press")
        before = main["by_name"]["LabelMessage"]["caption"]
        main = until_model(lambda d: d[0]["by_name"]["LabelMessage"]["caption"] != before, "a new message")[0]
        message = main["by_name"]["LabelMessage"]["caption"]
        line = bus_control(main, "LabelMessage")
        wait_for(lambda: [source for source in names_heard if source == line], "the message's name-changed event")
        # Qt 6.4 sends the source without the new name; a screen reader reads the name from it.
        check(line.get_name() == message, "the message line reads %r, the message is %r" % (line.get_name(), message))

        # The dialogs: About by its button, the point-entry dialogs by a double-click on a point.
        # Last: on a display without a window manager nothing activates the main window again.
        for page, opener, dialog, closer in (("Option0", "AboutButton", "frmAbout", "cmdOK"),
                                             ("Option1", "PointX(1)", "Form2", "CancelButton"),
                                             ("Option2", "LPointX(1)", "Form3", "CancelButton")):
            do_action(bus_control(main, page), "Toggle")
            main = until_model(lambda d: d[0]["by_name"][page]["value"] == 1, "page " + page)[0]
            target = bus_control(main, opener)
            if opener == "AboutButton":
                do_action(target, "Press")
            else:
                box = target.get_extents(Atspi.CoordType.SCREEN)
                Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1d")
            windows = until_model(lambda d: len(d) == 2, "the dialog " + dialog)
            check(windows[1]["name"] == dialog, "opened %s, not %s" % (windows[1]["name"], dialog))
            check_window(windows[1], dialog)
            do_action(bus_control(windows[1], closer), "Press")
            main = until_model(lambda d: len(d) == 1, "the dialog %s to close" % dialog)[0]

    except Exception as stop:  # the checks so far are still reported
        traceback.print_exc()
        failures.messages.append("stopped: %s" % stop)
    finally:
        listener.deregister("object:property-change:accessible-name")
        if probe.poll() is None:
            end_process(probe, probe.stdin.close)
        # A sanitizer's finding at exit fails the run too.
        check(probe.returncode == 0, "the probe ended with %s" % probe.returncode)

    for message in failures.messages:
        print("FAIL: " + message)
    print("%d failures" % len(failures.messages))
    return 1 if failures.messages else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(outer(os.path.abspath(sys.argv[1])))
