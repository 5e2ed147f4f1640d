// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <memory>

class QSessionManager;

// The end of the desktop session (log-off, shutdown): the user has asked to
// leave, as with SIGTERM (TUkonceniNaSignal, platforma/signaly.h). No
// question is asked, no box is shown and nothing waits for the user:
//
// - When the session asks the program to commit its data (Qt's
//   commitDataRequest: Windows' WM_QUERYENDSESSION, an X11 session manager's
//   SaveYourself), the save given runs at once. The session is never
//   cancelled from here.
// - When the session really ends (Windows' WM_ENDSESSION that says so, the
//   X11 session manager's Die, any other termination the platform asks for),
//   the save runs again, before the platform may end the process (Windows
//   does once WM_ENDSESSION returns), and every running event loop, modal
//   ones included, ends with code 0. Qt's own handling, which would close the
//   windows and so ask "Opravdu chceš skončit?", does not run.
//
// A log-off that another program cancels leaves the program running as
// before; its later exit is an ordinary one. One object at a time, created
// after the application object.
class TKonecRelace final : public QObject
{
    Q_OBJECT

public:
    // Saves what has to survive the session, showing nothing; a failure is
    // its own to note.
    using TUlozeni = void (*)();

    explicit TKonecRelace(TUlozeni Ulozeni, QObject *Rodic = nullptr);
    ~TKonecRelace() override;
    Q_DISABLE_COPY_MOVE(TKonecRelace)

    // True once the session has ended: the event loops have been told to
    // end, the save has run, and no box may be shown any more; an event loop
    // started later must not run at all.
    [[nodiscard]] static bool Nastal();

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override;

private:
    class TFiltrZprav;

    void Uloz(QSessionManager &Relace);
    void Ukonci();

    TUlozeni FUlozeni;
    std::unique_ptr<TFiltrZprav> FFiltr;
};
