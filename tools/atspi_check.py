#!/usr/bin/python3
"""Drives the running calculator through the desktop's accessibility bus, as a
screen reader or a voice-control tool would, and prints what it reads back.

Run through tools/atspi_check.sh, which starts the bus, a virtual screen and
the program. Exits non-zero when something a screen-reader user depends on is
missing or wrong.
"""
import shutil
import subprocess
import sys
import time

import pyatspi

CAPTION = " Manning Equation"


def find_window():
    """The calculator's window, once its application is on the bus."""
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for child in app:
                if child is not None and child.name == CAPTION:
                    return app, child
        time.sleep(0.1)
    sys.exit("No application with a window named %r on the accessibility bus." % CAPTION)


def states(acc):
    s = acc.getState()
    return ",".join(
        name
        for name, state in (("showing", pyatspi.STATE_SHOWING),
                            ("visible", pyatspi.STATE_VISIBLE),
                            ("focusable", pyatspi.STATE_FOCUSABLE),
                            ("focused", pyatspi.STATE_FOCUSED),
                            ("checked", pyatspi.STATE_CHECKED),
                            ("enabled", pyatspi.STATE_ENABLED))
        if s.contains(state))


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def one(window, role, name):
    """The one showing control of that role and name."""
    found = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == role and a.name == name and showing(a))
    if len(found) != 1:
        sys.exit("Expected one showing %s named %r, found %d." %
                 (pyatspi.Role(role).value_nick if hasattr(pyatspi, "Role") else role,
                  name, len(found)))
    return found[0]


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "Toggle", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return wanted
    sys.exit("%r offers no press action, only %s" % (acc.name, names))


def field_line(acc):
    return "  %-24r text=%-14r description=%-12r [%s]" % (acc.name, text_of(acc),
                                                          acc.description, states(acc))


def settle():
    # The program answers on its own event loop; give it a moment.
    time.sleep(0.5)


def focused(window):
    found = pyatspi.findAllDescendants(window, lambda a: a.getState().contains(
        pyatspi.STATE_FOCUSED))
    return found[0] if found else None


def walk_tab_order(window, problems):
    """Presses Tab on the real display, as a keyboard user does, and reads
    what a screen reader would announce at each stop."""
    if shutil.which("xdotool") is None:
        print("xdotool missing: the walk through the tab order is left out")
        return None
    ids = subprocess.run(["xdotool", "search", "--name", CAPTION.strip()],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        problems.append("xdotool found no window to type into")
        return None
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], check=False)
    settle()
    print("the tab order, as announced:")
    seen = []
    names = []
    for press_count in range(40):
        acc = focused(window)
        if acc is None:
            problems.append("nothing has the focus after %d presses of Tab" % press_count)
            return names
        line = "%s %r" % (acc.getRoleName(), acc.name)
        if acc.getRole() == pyatspi.ROLE_TEXT:
            line += " text=%r %s" % (text_of(acc), acc.description)
        if seen and line == seen[0]:
            break
        seen.append(line)
        names.append(acc.name)
        print("  %2d %s" % (press_count, line))
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        time.sleep(0.2)
    return names


def main():
    problems = []
    app, window = find_window()
    print("application %r, window %r" % (app.name, window.name))

    print("text boxes that are showing:")
    boxes = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and showing(a))
    for box in boxes:
        print(field_line(box))
        if not box.name:
            problems.append("a showing text box without a name")
    hidden = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == pyatspi.ROLE_TEXT and not showing(a))
    print("text boxes not showing: %d" % len(hidden))

    print("pictures:")
    for acc in pyatspi.findAllDescendants(window, lambda a: a.description and
                                          a.getRole() != pyatspi.ROLE_TEXT and showing(a)):
        print("  %s %r: %r" % (acc.getRoleName(), acc.name, acc.description))

    print("named groups:")
    for acc in pyatspi.findAllDescendants(
            window, lambda a: a.getRole() == pyatspi.ROLE_PANEL and a.name and showing(a)):
        print("  %s %r" % (acc.getRoleName(), acc.name))

    print("buttons and options:")
    for acc in pyatspi.findAllDescendants(
            window, lambda a: a.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                                              pyatspi.ROLE_CHECK_BOX) and showing(a)):
        print("  %s %r [%s]" % (acc.getRoleName(), acc.name, states(acc)))

    # "Velocity and Discharge" is chosen at the start: slope and n are given.
    slope = one(window, pyatspi.ROLE_TEXT, "Channel Slope (%)")
    slope.queryEditableText().setTextContents("0.2")
    settle()
    print("set the slope through EditableText:")
    print(field_line(slope))

    calculate = one(window, pyatspi.ROLE_PUSH_BUTTON, "Calculate")
    print("pressed %r through its %r action" % (calculate.name, press(calculate)))
    settle()
    print("after Calculate:")
    for name in ("Velocity (ft/s)", "Discharge (cu. ft/s)", "Area (sq. ft)",
                 "Channel Slope (%)", "Manning's n"):
        print(field_line(one(window, pyatspi.ROLE_TEXT, name)))
    velocity = one(window, pyatspi.ROLE_TEXT, "Velocity (ft/s)")
    if velocity.description != "result":
        problems.append("the velocity is not described as a result")
    # 1.027363 ft/s at the default slope of 0.1 %; twice the slope gives
    # sqrt(2) times the velocity.
    if text_of(velocity).strip() == "1.027363":
        problems.append("Calculate used the old slope: the text set through "
                        "EditableText did not reach the calculation")

    option = one(window, pyatspi.ROLE_RADIO_BUTTON, "Depth given Discharge")
    print("pressed %r through its %r action" % (option.name, press(option)))
    settle()
    print("after choosing it:")
    for name in ("Velocity (ft/s)", "Discharge (cu. ft/s)", "Depth (ft)"):
        print(field_line(one(window, pyatspi.ROLE_TEXT, name)))
    if one(window, pyatspi.ROLE_TEXT, "Depth (ft)").description != "inactive":
        problems.append("choosing a depth calculation left the depth described as given")

    print("pressed %r through its %r action" % (calculate.name, press(calculate)))
    settle()
    print("after Calculate:")
    depth = one(window, pyatspi.ROLE_TEXT, "Depth (ft)")
    for name in ("Depth (ft)", "Velocity (ft/s)", "Discharge (cu. ft/s)"):
        print(field_line(one(window, pyatspi.ROLE_TEXT, name)))
    if depth.description != "result":
        problems.append("the depth found is not described as a result")

    announced = walk_tab_order(window, problems)
    expected = ["Discharge (cu. ft/s)", "Velocity (ft/s)", "Manning's n", "Channel Slope (%)",
                "Hydraulic Radius (ft)", "Wetted Perimeter (ft)", "Area (sq. ft)",
                "Depth given Discharge", "Calculate", "Exit", "Width (ft)", "Depth (ft)",
                "Rectangular", "Display Formulae"]
    if announced is not None and announced != expected:
        problems.append("the tab order is not the expected one: %s" % expected)

    if problems:
        print("PROBLEMS:")
        for p in problems:
            print("  " + p)
        return 1
    print("all as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
