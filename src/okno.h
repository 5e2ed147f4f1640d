// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "damy.h"
#include "platforma/stavovyradek.h"
#include "platforma/vlakno.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QPainter;
class THlasatelPopisu;

namespace Ui {
class TOknoProgramu;
}

// The drawing panel: a plain raised panel whose painting the window does.
class TKresliciPanel final : public QFrame
{
    Q_OBJECT

public:
    explicit TKresliciPanel(QWidget *Rodic = nullptr);

signals:
    // Emitted on every paint, after the frame has been drawn. Connect it
    // directly only: the painter exists only while paintEvent runs.
    void Paint(QPainter &Platno);

protected:
    void paintEvent(QPaintEvent *Udalost) override;
};

class TOknoProgramu final : public QMainWindow
{
    Q_OBJECT

public:
    class TPocetCelkem;

    explicit TOknoProgramu(QWidget *Rodic = nullptr);
    ~TOknoProgramu() override;
    Q_DISABLE_COPY_MOVE(TOknoProgramu)

    [[nodiscard]] const TResitel *AktualniResitel() const { return Resitel.get(); }
    [[nodiscard]] bool ZobrazujeReseni() const { return JeReseni; }

    void ZmenPovoleni(bool Jak);

    void tlacitkoNovaUlohaClick();
    void menuDalsiReseniClick();
    void MenuKonecClick();
    void menuOProgramuClick();
    void menuCelkovyPocetClick();
    void menuUpravitClick();
    void menuObnovitVychoziClick();
    // Asks whether the window may close and passes the answer to Odpoved.
    void FormCloseQuery(const std::function<void(bool MuzeZavrit)> &Odpoved);

    void kresliciPanelPaint(QPainter &Platno);
    void NakresliSachovnici(QPainter &Platno, int Sirka, int Vyska) const;
    void NakresliDamy(QPainter &Platno, int Sirka, int Vyska) const;

protected:
    bool event(QEvent *Udalost) override;
    void closeEvent(QCloseEvent *Udalost) override;

private:
    // The window with all its child controls repaints.
    void Zneplatni();
    // Back to Idle after the settings changed: no solver, no queens shown.
    void UkonciUlohu();
    // Tells assistive technologies in words what the board shows now.
    void PopisSachovnici();
    // Gives the focus back to the board, unless the user moved it.
    void VratFokus();

    std::unique_ptr<Ui::TOknoProgramu> ui;
    // The image list of the menu and the toolbar: 0 new task, 1 next solution, 2 total count.
    QList<QIcon> seznamObrazku;
    std::unique_ptr<TResitel> Resitel;
    bool JeReseni = false;
    // Where a close request stands: none, the question open, or answered yes
    // and about to close.
    enum class TZavirani { Ne, Dotaz, Potvrzeno };
    TZavirani FZavirani = TZavirani::Ne;
    THlasatelPopisu *HlasatelSachovnice = nullptr; // owned by the board
};

// Counts all solutions for the queen count in force when it was created: its
// own thread hands the pieces of the count to the pool the counts share and
// reports to the status bar only through synchronised calls. Created running;
// deletes itself after its result has been shown.
class TOknoProgramu::TPocetCelkem final : public TVlakno
{
public:
    explicit TPocetCelkem(TStavovyRadek *_Stav); // Create

private:
    void Execute() override;
    void NastavProcenta();
    void ZobrazVysledek(const THotovo &Hotovo);

    int32_t Procento = 0;
    QString Text;
    QPointer<TStavovyRadek> Stav; // not owned; touched on the GUI thread only
    const int32_t N;
};

extern TOknoProgramu *OknoProgramu;
