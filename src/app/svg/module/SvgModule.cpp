// The SVG module's one entry: the plot loads the module, and with it Qt SVG, the first time the
// user saves it as SVG, so that neither costs the program's start.

#include "SvgFile.h"

extern "C" Q_DECL_EXPORT void SquaresWriteSvg(const QString &fileName, QSize size,
                                              const QString &title, const DrawPicture &draw,
                                              QString &reason)
{
    reason = WriteSvgFile(fileName, size, title, draw);
}
