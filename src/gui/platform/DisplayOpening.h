#pragma once

// QApplication's constructor opens the display. When it cannot, Qt prints its warnings and its
// advice to reinstall the program, and aborts (Qt 6.4.2). The application object brackets that
// construction with these two, so that a program that cannot start says why in one line on
// standard error, "squares: cannot open a display (DISPLAY=:1): <Qt's reason>" (the display
// named by -display when it is given), and ends with exit code 1; when the platform asked for
// does not exist, Qt's line that lists those that do follows it. The bracket holds for every
// platform Qt may choose, the user's included, since it only listens to what Qt says.

// Holds Qt's messages back from here on and turns a fatal one into that line; returns argc,
// for QApplication's constructor.
int &OpeningDisplay(int &argc, char **argv);

// Refuses a screen of 8 bits or fewer per pixel in the same way (Qt 6.4.2 crashes on such an X
// screen painting the cursor of a line edit, in QTextLayout::drawCursor); otherwise lets the
// held messages through as Qt would have printed them.
void DisplayOpened();
