#include "SvgWriting.h"

#include <QLibrary>

#include <memory>

namespace {
// The module's one entry, as SvgModule.cpp defines it. The reason comes back through `reason`:
// a function of C linkage returns no class.
using ModuleEntry = void (*)(const QString &fileName, QSize size, const QString &title,
                             const DrawPicture &draw, QString &reason);
constexpr char ModuleEntryName[] = "SquaresWriteSvg";
} // namespace

WriteSvg ModuleSvgWriting(const QString &modulePath)
{
    auto module = std::make_shared<QLibrary>(modulePath);
    return [module](const QString &fileName, QSize size, const QString &title,
                    const DrawPicture &draw) {
        const auto entry = reinterpret_cast<ModuleEntry>(module->resolve(ModuleEntryName));
        if (!entry)
            return module->errorString();
        QString reason;
        entry(fileName, size, title, draw, reason);
        return reason;
    };
}
