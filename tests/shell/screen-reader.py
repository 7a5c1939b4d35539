"""What a screen reader finds in the running program over AT-SPI: one window, named by its
caption and announced when it becomes active, holding the controls with their names, the
lines between them as separators, and nothing unnamed to stop on; the count field a spin
button with the count as its value and its text, whose new number is announced when the Up key
or an arrow changes it."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = "Form1"
# What the window holds as a screen reader walks it, in order: (role, name) of each showing
# child. The hidden button is there, but not showing.
CONTROLS = [
    ("label", "Количество строк"),
    ("separator", ""),
    ("separator", ""),
    ("filler", "Количество строк"),
    ("spin button", "Количество строк"),
    ("push button", "Случайно"),
    ("push button", "Выход"),
    ("table", "Таблица квадратов"),
]
# Roles that need no name: nothing to read, a screen reader passes them by.
NAMELESS = {"separator"}
# Containers a screen reader treats as layout, when they have no name.
LAYOUT = {"filler", "panel"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def showing(accessible):
    return "showing" in states(accessible)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def speakable_ancestor(accessible):
    """The nearest ancestor a screen reader would name when it reads the control."""
    parent = accessible.parent
    while parent is not None and parent.getRoleName() in LAYOUT and not parent.name:
        parent = parent.parent
    return parent


def unnamed_stops(accessible, path):
    """Showing objects under `accessible` with no name that a screen reader would stop on;
    a table's cells are the table's to name."""
    found = []
    for child in accessible:
        if child is None or not showing(child):
            continue
        where = f"{path} > {child.getRoleName()} '{child.name}'"
        if not child.name and child.getRoleName() not in NAMELESS:
            found.append(where)
        if child.getRoleName() != "table":
            found += unnamed_stops(child, where)
    return found


def check_window(app):
    check(app.childCount == 1, f"the application shows {app.childCount} windows, not 1")
    window = app[0]
    check(
        (window.getRoleName(), window.name) == ("frame", WINDOW),
        f"the window is {window.getRoleName()} '{window.name}', not frame '{WINDOW}'",
    )
    check("active" in states(window), "the window is not active")

    shown = [(c.getRoleName(), c.name) for c in window if showing(c)]
    check(shown == CONTROLS, f"the window shows {shown}, not {CONTROLS}")
    for stop in unnamed_stops(window, f"{window.getRoleName()} '{window.name}'"):
        failures.append(f"unnamed stop: {stop}")

    for index, child in enumerate(window):
        what = f"{child.getRoleName()} '{child.name}'"
        ancestor = speakable_ancestor(child)
        check(
            ancestor is not None and (ancestor.getRoleName(), ancestor.name) == ("frame", WINDOW),
            f"{what} is read as part of "
            + (f"{ancestor.getRoleName()} '{ancestor.name}'" if ancestor else "nothing"),
        )
        check(
            child.getIndexInParent() == index,
            f"{what} says it is child {child.getIndexInParent()}, not {index}",
        )
        if child.getRoleName() == "spin button":
            check("focused" in states(child), f"the focus is not on {what}")


def child_with_role(accessible, role):
    return next((c for c in accessible if c is not None and c.getRoleName() == role), None)


def check_count_field(window):
    field = child_with_role(window, "spin button")
    if field is None:
        failures.append("no spin button to check")
        return None, 0
    value = field.queryValue()
    count = value.currentValue
    limits = (value.minimumValue, value.maximumValue)
    check(limits == (1, 100), f"the count field's minimum and maximum are {limits}, not 1 and 100")
    text = field.queryText().getText(0, -1)
    check(text == f"{count:.0f}", f"the count field's text is '{text}', its value {count}")
    arrows = [(c.getRoleName(), c.name) for c in child_with_role(window, "filler")]
    expected = [("push button", "Увеличить"), ("push button", "Уменьшить")]
    check(arrows == expected, f"the count field's arrows are {arrows}, not {expected}")
    return field, int(count)


def press_up_arrow(window):
    """Clicks the arrow "Увеличить" as a user does, in the middle of where it is on screen."""
    arrow = next(c for c in child_with_role(window, "filler") if c.name == "Увеличить")
    x, y, width, height = arrow.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def check_announced_counts(window, field, count):
    """The new number is announced as inserted text of the count field, after the Up key and
    after a click on the up arrow, as a screen reader speaks it; the count starts at `count`."""
    inserted = []

    def on_text_changed(event):
        if event.source == field and event.type.endswith(":insert"):
            inserted.append(event.any_data)

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    for stimulus, number in (
        (lambda: subprocess.run(["xdotool", "key", "Up"], check=True), str(count + 1)),
        (lambda: press_up_arrow(window), str(count + 2)),
    ):
        stimulus()
        deadline = time.monotonic() + 5

        def poll():
            if number in inserted or time.monotonic() > deadline:
                pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(50, poll)
        pyatspi.Registry.start()
        check(number in inserted, f"no text-changed event with '{number}', only {inserted}")
    pyatspi.Registry.deregisterEventListener(on_text_changed, "object:text-changed")


def main():
    program = sys.argv[1]
    activated = []

    def on_activate(event):
        activated.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_activate, "window:activate")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)

    waited = 0

    def poll():
        nonlocal waited
        waited += 1
        app = application(os.path.basename(program))
        ready = app is not None and app.childCount > 0 and activated
        if ready or waited > 200 or process.poll() is not None:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(50, poll)
    pyatspi.Registry.start()

    app = application(os.path.basename(program))
    if app is None or app.childCount == 0:
        failures.append("the program did not show its window over AT-SPI within 10 s")
    else:
        check_window(app)
        field, count = check_count_field(app[0])
        if field is not None:
            check_announced_counts(app[0], field, count)
    check(
        ("frame", WINDOW) in activated,
        f"window activations seen: {activated}, none of frame '{WINDOW}'",
    )

    process.terminate()
    process.wait(timeout=10)
    for failure in failures:
        print(failure)
    print("ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
