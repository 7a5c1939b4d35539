#pragma once

// Lets the program outlive the reader of its standard error (or of any pipe it writes to): once
// ignored, SIGPIPE no longer ends the process on a write into a pipe that nobody reads, the
// write only fails, and Qt's warnings are lost quietly. Called once the command line has been
// answered, so that `squares --help | true` still ends as other command-line programs do.
void IgnoreBrokenPipes();
