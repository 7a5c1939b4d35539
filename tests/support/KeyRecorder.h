#pragma once

// Records what an edit's OnKeyDown and OnKeyUp handlers are given, with the edit's text at
// that moment, and can swallow a key as a handler does by setting its code to 0.

#include "gui/controls/TEdit.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

struct RecordedKey
{
    bool down;
    WORD key;
    TShiftState shift;
    QString textBefore;
};

class KeyRecorder : public QObject
{
    Q_OBJECT

public:
    explicit KeyRecorder(TEdit &edit) : edit_(edit) {}

    // Binds both events of the edit; empty on success, otherwise why a binding failed.
    QString Listen()
    {
        const QString down = edit_.OnKeyDown.Bind(this, "KeyDown");
        return down.isEmpty() ? edit_.OnKeyUp.Bind(this, "KeyUp") : down;
    }

    std::vector<RecordedKey> seen;
    std::optional<WORD> swallowed; // key presses with this code are set to 0

public Q_SLOTS:
    void KeyDown(TObject *, WORD &Key, TShiftState Shift)
    {
        seen.push_back({true, Key, Shift, edit_.Text()});
        if (swallowed == Key)
            Key = 0;
    }
    void KeyUp(TObject *, WORD &Key, TShiftState Shift)
    {
        seen.push_back({false, Key, Shift, edit_.Text()});
    }

private:
    TEdit &edit_;
};
