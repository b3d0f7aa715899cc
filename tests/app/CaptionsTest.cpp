// Every text that a window shows, walked against the string tables in all four languages: a table
// writes "&" before the letter of a mnemonic and "&&" for one "&", and any other "&" is a plain
// character ("Date & Time"). Whatever widget a text lands on, the user must read it as the table
// means it: never "Date _Time" on a button, never "Box && Grid" or "&Start" in a list or a label.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AboutDlg.h"
#include "app/AssignWordokuDlg.h"
#include "app/CellPadDlg.h"
#include "app/GetTechniqueDlg.h"
#include "app/OptionsDlg.h"
#include "app/TavruneDlg.h"
#include "app/TechHierarchyDlg.h"
#include "app/logic/MainMenu.h"
#include "controls/SideBanner.h"
#include "controls/UiText.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/FileSystem.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "exchange/BoardAttributesDlg.h"
#include "exchange/DeleteBoardDlg.h"
#include "exchange/ExportBoardsDlg.h"
#include "exchange/ExportClipBoardDlg.h"
#include "exchange/ExportFileDlg.h"
#include "exchange/GenProgressDlg.h"
#include "exchange/LoadBoardDlg.h"
#include "exchange/MultiBoardPrintDlg.h"
#include "exchange/OffLineGenDlg.h"
#include "exchange/TechniqueBoardGenDlg.h"

namespace {

// What a widget that takes "&" as its mnemonic mark draws: the mark goes, "&&" is one "&".
QString DrawnWithMnemonic(const QString& raw) {
  // "Box && Grid" comes out as "Box & Grid" and "&Start" as "Start". A plain "&" is lost as well:
  // "Date & Time" becomes "Date  Time" with two spaces, which is the misreading the tests look
  // for.
  QString shown;
  for (int i = 0; i < raw.size(); ++i) {
    if (raw[i] != QLatin1Char('&')) {
      shown += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == QLatin1Char('&')) {
      shown += QLatin1Char('&');
      // Steps over the second "&" of the pair. Without it "&&&&" would give three "&" instead of
      // two, as each "&" would be paired again with the next one.
      ++i;
    }
  }
  return shown;
}

// What the table means the user to read.
QString Meant(const QString& entry) {
  QString shown;
  for (int i = 0; i < entry.size(); ++i) {
    // The bounds check comes first, so a "&" at the very end is plain text: "Rock &" stays as it
    // is. In "Date & Time" a space follows, so the "&" is kept, while in "&Start" a letter follows
    // and it goes.
    const bool mark = entry[i] == QLatin1Char('&') && i + 1 < entry.size() &&
                      (entry[i + 1] == QLatin1Char('&') || entry[i + 1].isLetterOrNumber());
    if (!mark) {
      shown += entry[i];
    } else if (entry[i + 1] == QLatin1Char('&')) {
      shown += QLatin1Char('&');
      ++i;
    }
  }
  return shown;
}

// One text in the form the user reads it, after the widget's own handling of "&", with the place
// it was found for the failure message.
struct Shown {
  QString text;
  std::string where;
};

std::string Where(const QObject* object, const char* what) {
  return std::string(object->metaObject()->className()) + " " + object->objectName().toStdString() + " " + what;
}

void AddText(std::vector<Shown>& out, const QString& raw, bool mnemonic, const QObject* object, const char* what) {
  // Widgets without a text add nothing, so a window made only of untitled widgets gives an empty
  // list, which ExpectReadAsMeant reports as a failure.
  if (!raw.isEmpty()) out.push_back({mnemonic ? DrawnWithMnemonic(raw) : raw, Where(object, what)});
}

void AddItems(std::vector<Shown>& out, const QAbstractItemView* view) {
  const QAbstractItemModel* model = view->model();
  // A view can exist before a model is set on it, and then there is nothing to walk.
  if (!model) return;
  for (int c = 0; c < model->columnCount(); ++c)
    AddText(out, model->headerData(c, Qt::Horizontal).toString(), false, view, "header");
  // Held in a std::function captured by reference so that the lambda can call itself. It goes
  // through lists, tables and trees alike: a flat model simply has no rows below its items.
  std::function<void(const QModelIndex&)> rows = [&](const QModelIndex& parent) {
    for (int r = 0; r < model->rowCount(parent); ++r) {
      for (int c = 0; c < model->columnCount(parent); ++c)
        AddText(out, model->index(r, c, parent).data().toString(), false, view, "item");
      // Qt models by convention hang child rows on column 0, so the walk goes down from that
      // column only.
      rows(model->index(r, 0, parent));
    }
  };
  // The invalid index stands for the root, whose rows are the top level of the model.
  rows(QModelIndex());
}

// Every text of the window and of its children, as the user reads it.
std::vector<Shown> ShownTexts(QWidget* window) {
  std::vector<Shown> out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren goes down through all levels but leaves out the window itself, whose title must
  // be checked too.
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    // Only a top-level widget has its title drawn, and a title bar knows no mnemonics, so the raw
    // text is what the user sees. The flag passed to AddText in each of these branches states
    // whether that kind of widget takes "&" as a mark.
    if (w->isWindow()) AddText(out, w->windowTitle(), false, w, "title");
    if (auto* button = qobject_cast<QAbstractButton*>(w)) AddText(out, button->text(), true, w, "text");
    if (auto* group = qobject_cast<QGroupBox*>(w)) AddText(out, group->title(), true, w, "title");
    // Rich text is left out because text() returns its markup, where "&" begins an entity and is
    // not what the user reads. A label treats "&" as a mnemonic only when it has a buddy to move
    // the focus to; otherwise it draws the "&".
    if (auto* label = qobject_cast<QLabel*>(w); label && label->textFormat() != Qt::RichText)
      AddText(out, label->text(), label->buddy() != nullptr, w, "text");
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) AddText(out, tabs->tabText(i), true, w, "tab");
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) AddText(out, combo->itemText(i), false, w, "entry");
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QComboBox*>(w->parentWidget()))
      AddItems(out, view);
    // Separators usually carry no text, and AddText drops those.
    if (auto* menu = qobject_cast<QMenu*>(w))
      for (const QAction* action : menu->actions()) AddText(out, action->text(), true, w, "item");
    if (auto* banner = qobject_cast<CSideBanner*>(w)) AddText(out, banner->GetTitle(), false, w, "banner");
  }
  return out;
}

// How an entry of the table would read wrongly: drawn as a mnemonic, or shown as it stands.
std::vector<QString> MisreadingsOf(const QString& entry) {
  std::vector<QString> wrong;
  // Either form counts only when it differs from the meaning. For "Date & Time" the raw text is
  // right and "Date  Time" is wrong; for "&Start" and "Box && Grid" it is the raw text that is
  // wrong. A blank form is dropped, since the substring search in ExpectReadAsMeant would find an
  // empty or one-space text nearly everywhere.
  for (const QString& form : {DrawnWithMnemonic(entry), entry})
    if (form != Meant(entry) && !form.trimmed().isEmpty()) wrong.push_back(form);
  return wrong;
}

// The misreadings of every entry of the current language's tables that holds an "&".
std::vector<std::pair<QString, QString>> Misreadings() {
  // Each language keeps its texts at its own distance from the base ids, so the same id plus
  // another offset gives the same entry in another language.
  const unsigned offset = static_cast<unsigned>(CLanguage::GetLanguage()->GetOffset());
  std::vector<std::pair<QString, QString>> out;
  // Two blocks of a thousand ids are searched, 20000 to 20999 and 24000 to 24999, before the
  // offset is added. An entry outside them is not checked.
  for (unsigned first : {20000u, 24000u}) {
    for (unsigned id = first; id < first + 1000; ++id) {
      const QString entry = QString::fromStdString(CLanguage::LookUp(id + offset));
      // Without an "&" all forms of an entry are the same, so it has no misreading.
      if (!entry.contains(QLatin1Char('&'))) continue;
      for (const QString& wrong : MisreadingsOf(entry)) out.emplace_back(entry, wrong);
    }
  }
  return out;
}

// Runs each test once per language, the parameter being an index into kLanguages. The main window
// is a member because the dialogs under test borrow its board.
class CaptionsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
    ASSERT_TRUE(m_main.OnInitDialog());
    const LanguageEntry& language = kLanguages[static_cast<std::size_t>(GetParam())];
    // The language is applied to a window that is already initialised, so the test also covers
    // texts that are replaced after their widgets were made.
    m_main.ApplyLanguage(language.menuId, language.name);
    m_main.show();
    QApplication::processEvents();
  }
  // Goes back to the first language of the table, so that the choice made in SetUp does not carry
  // over to the next test.
  void TearDown() override { m_main.ApplyLanguage(kLanguages[0].menuId, kLanguages[0].name); }

  void ExpectReadAsMeant(QWidget* window) {
    window->show();
    // Lets the events queued by show() run before the texts are collected, so that widgets filled
    // on showing are seen in their final state.
    QApplication::processEvents();
    const std::vector<Shown> texts = ShownTexts(window);
    // An empty list would pass the loop below without checking anything. The assertion leaves only
    // this helper, not the calling test.
    ASSERT_FALSE(texts.empty());
    // Looks for the wrong form anywhere inside a shown text, so an entry built into a longer
    // caption is caught too.
    for (const auto& [entry, wrong] : m_misreadings)
      for (const Shown& shown : texts)
        EXPECT_FALSE(shown.text.contains(wrong)) << shown.where << " shows \"" << shown.text.toStdString()
                                                 << "\" for the table's \"" << entry.toStdString() << "\"";
  }

  CTavruneDlg m_main;
  std::vector<std::pair<QString, QString>> m_misreadings = Misreadings();
};

TEST_P(CaptionsTest, TheMainWindowItsMenusAndPanes) {
  // With no misreadings to look for, every comparison would pass unseen.
  ASSERT_FALSE(m_misreadings.empty()) << "the tables hold texts with \"&\"";
  ExpectReadAsMeant(&m_main);
}

TEST_P(CaptionsTest, BoardOptionsAndBoardPageSetup) {
  // One dialog class serves both purposes. The copied board and its print flag are set before
  // InitDialog, so that the dialog is built from them.
  for (const bool print : {false, true}) {
    SCOPED_TRACE(print ? "page setup" : "board options");
    COptionsDlg dialog;
    dialog.GetWorkingBoard().CopyFrom(*m_main.GetBoard(), kSectionAll);
    dialog.GetWorkingBoard().m_printContext.bPrintRendering = print ? 1 : 0;
    dialog.InitDialog();
    // Every page once, so that each fills its lists.
    for (int page = 0; page < COptionsDlg::kPageCount; ++page) dialog.ShowPage(page);
    ExpectReadAsMeant(&dialog);
  }
}

TEST_P(CaptionsTest, TheOtherDialogs) {
  // The board and the solver are declared ahead of the factories because the dialogs are handed
  // pointers or references to them and must not outlive them.
  CBoard board;
  board.CopyFrom(*m_main.GetBoard(), kSectionAll);
  CBoardSolver solver;
  solver.m_pBoard = &board;
  // Factories instead of finished dialogs: each dialog is built inside its own pass of the loop
  // and destroyed before the next, so only one is open at a time. Those that need a board,
  // statistics or a folder get it here, before they are shown.
  std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
      {"about", [] { return std::make_unique<CAboutDlg>(); }},
      {"export to file",
       [&] {
         auto d = std::make_unique<CExportFileDlg>();
         d->m_pBoard = &board;
         return d;
       }},
      {"export to clipboard",
       [&] {
         auto d = std::make_unique<CExportClipBoardDlg>();
         d->m_pBoard = &board;
         return d;
       }},
      {"export of boards", [] { return std::make_unique<CExportBoardsDlg>(); }},
      {"multi-board print", [&] { return std::make_unique<CMultiBoardPrintDlg>(board, solver.m_activeHierarchy); }},
      {"hierarchy", [&] { return std::make_unique<CTechHierarchyDlg>(solver); }},
      {"special generation", [] { return std::make_unique<CSpecialBoardGenDlg>(); }},
      {"technique choice",
       [&] {
         auto d = std::make_unique<CGetTechniqueDlg>();
         d->m_pStats = &solver.m_stats;
         return d;
       }},
      {"wordoku letters",
       [&] {
         auto d = std::make_unique<CAssignWordokuDlg>();
         d->m_pBoard = &board;
         return d;
       }},
      {"cell pad", [&] { return std::make_unique<CCellPad9Dlg>(board, 0, 0, QRect(0, 0, 400, 400)); }},
      {"load board",
       [&] {
         auto d = std::make_unique<CLoadBoardDlg>();
         d->m_pBoard = &board;
         d->m_strDirectory = FileSystem::ProgramDirectory();
         return d;
       }},
      {"delete board",
       [&] {
         auto d = std::make_unique<CDeleteBoardDlg>();
         d->m_strDirectory = FileSystem::ProgramDirectory();
         return d;
       }},
      {"generation progress",
       [] {
         auto d = std::make_unique<CGenProgressDlg>();
         d->Create();
         return d;
       }},
      {"off-line generation",
       [] {
         auto d = std::make_unique<COffLineGenDlg>();
         d->SetParameters(100, 1, 9, 4, 1, 6, "boards.txt");
         return d;
       }},
      {"board attributes",
       [&] {
         auto d = std::make_unique<CBoardAttributesDlg>();
         d->m_pBoard = &board;
         return d;
       }},
  };
  for (auto& [name, make] : dialogs) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> dialog = make();
    ExpectReadAsMeant(dialog.get());
  }
}

TEST(Caption, OnlyAPlainAmpersandIsDoubled) {
  const struct {
    const char* text;
    const char* caption;
  } cases[] = {
      {"Date & Time", "Date && Time"}, {"&Start", "&Start"},  {"Su&doku", "Su&doku"},  {"Box && Grid", "Box && Grid"},
      {"Rock &", "Rock &&"},           {"A &- B", "A &&- B"}, {"&1 & &&", "&1 && &&"}, {"", ""},
  };
  // "&" is doubled only where no letter, digit or second "&" follows: "A &- B" becomes "A &&- B",
  // and in "&1 & &&" only the middle one changes. The empty text stays empty.
  for (const auto& c : cases) EXPECT_EQ(ui::AsCaption(QString::fromUtf8(c.text)).toStdString(), c.caption) << c.text;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CaptionsTest, ::testing::Range(0, kLanguageCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The language name becomes the suffix of the test name, so the names
                           // in kLanguages must be unique and made of letters, digits and
                           // underscores, as GoogleTest demands.
                           return std::string(kLanguages[static_cast<std::size_t>(info.param)].name);
                         });

}  // namespace
