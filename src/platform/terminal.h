// The user's terminal as the program borrows it: the keyboard's single-key mode, the hidden
// cursor and the colours. Whatever the program changes through these routines is recorded, so
// that every end of the program gives the terminal back as it was: a normal end, a run-time
// error, a signal that ends it (Ctrl-C, Ctrl-\, a hang-up, a termination) and a stop from the
// keyboard (Ctrl-Z), after which a continued program takes its own settings up again.
#pragma once

namespace bravelt::terminal {

// Standard input, when it is a terminal, gives keys one by one, without echo and without
// waiting for Enter; Ctrl-C, Ctrl-\ and Ctrl-Z still give their signals. The mode that the
// terminal had at the first call is kept to go back to.
void KeysOneByOne();
// Standard input back in the mode it had before the first KeysOneByOne.
void KeysAsBefore();

// Shows or hides the cursor (ESC [ ? 25 h / l on standard output).
void ShowCursor(bool visible);

enum class ColourLayer { Text, Background };
// Sets the colour of text or background: ESC [ <parameter> m on standard output.
void SetColour(ColourLayer layer, int sgrParameter);
// Records that the screen has been reset by the caller (plain colours, cursor shown).
void ScreenReset();

// Plain colours (ESC [ 0 m) and a visible cursor (ESC [ ? 25 h), each only when the program
// left it changed; the screen's content stays as it is.
void GiveScreenBack();
// The screen given back as above and the keyboard in its own mode again.
void GiveBack();

// From now on every end of the process gives the terminal back: an exit, and the signals
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, after which the process ends by the same signal.
// SIGTSTP gives it back before the process stops; SIGCONT sets the program's keyboard mode,
// hidden cursor and colours again while the program is in the foreground. A signal that the
// process was started with ignored stays ignored.
void GuardEnds();

}  // namespace bravelt::terminal
