/*
 * Exercises TolvaExchange, which fills a section row's context menu with Paste Tolva Data, Copy
 * Tolva Data and Go To Tolva entries and carries Tolva records and jump requests over the
 * clipboard. Before each test, init rebuilds the model, the scripted prompter and the settings,
 * and clears the clipboard. It then builds an InputContext over the model and prompter, and the
 * exchange over that context. A test opens the menu for one row with addRowMenuItems, finds
 * entries by object name and triggers them, then checks the model, the clipboard and what the
 * prompter was asked or shown.
 */
#include "gui/ui/input/tolva_exchange.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "core/exchange/exchange_fixtures.h"
#include "core/exchange/tolva_items.h"
#include "scripted_prompter.h"

namespace tev::gui {

namespace {

// The girder fixture in its clipboard form; pasted into section 1 it sets the description, Tolva
// file, inertia 9040.5, weight 150 and end 40 checked below.
const QString kGirderRecord = QString::fromStdString(transferRecordText(test::girderRecord()));
const QString kNotStarted =
    QString::fromUtf8(kTolvaNotStartedQuestion.data(), kTolvaNotStartedQuestion.size());

// Two sections; section 2 came from Tolva.
BeamModel project() {
  // Section 1 is left without a Tolva file, while section 2's file name holds an ampersand for the
  // shortcut test and ends up after the marker in the Go To Tolva clipboard text.
  BeamModel m = test::twoSectionProject();
  m.sectionTolvaModulus[2] = 29000.0f;
  m.sectionTolvaFile[2] = "pier & deck.tlv";
  return m;
}

// Null unless exactly one entry has the name, so a reopened menu that kept its old entries beside
// the new ones would fail the lookup.
QAction* item(const QMenu& menu, const char* name) {
  const QList<QAction*> found = menu.findChildren<QAction*>(QLatin1String(name));
  return found.size() == 1 ? found.first() : nullptr;
}

}  // namespace

class TolvaExchangeTest : public QObject {
  Q_OBJECT

  BeamModel model_;
  ScriptedPrompter prompter_;
  Settings settings_;
  // Built over model_ and prompter_; the paste tests read their results straight from model_, so
  // the context works on these members in place and must not outlive them.
  std::unique_ptr<InputContext> context_;
  std::unique_ptr<TolvaExchange> exchange_;
  QClipboard* clipboard_ = nullptr;

 private Q_SLOTS:
  // Runs before every test: each member is replaced so nothing carries over, the clipboard is
  // cleared so leftover text cannot enable Paste, and the context is made before the exchange that
  // takes it.
  void init() {
    model_ = project();
    prompter_ = ScriptedPrompter();
    settings_ = Settings();
    clipboard_ = QGuiApplication::clipboard();
    clipboard_->clear();
    context_ = std::make_unique<InputContext>(model_, prompter_);
    exchange_ = std::make_unique<TolvaExchange>(*context_, settings_, *clipboard_, nullptr);
  }

  void aRecordEnablesPasteOnceAndPastingFillsTheSection() {
    clipboard_->setText(kGirderRecord);
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 1);
    QAction* paste = item(menu, "pasteTolvaData");
    QVERIFY(paste);
    QCOMPARE(paste->text(), QStringLiteral("Paste Tolva Data, File: C:\\Tolva\\girder.tlv"));
    QVERIFY(paste->isEnabled());
    // Opening the menu takes the record off the clipboard, which is why Paste is offered only
    // once.
    QVERIFY(clipboard_->text().isEmpty());

    QSignalSpy committed(context_.get(), &InputContext::committed);
    paste->trigger();
    QCOMPARE(committed.count(), 1);
    QVERIFY(prompter_.messages.isEmpty());
    QVERIFY(prompter_.questions.isEmpty());
    QCOMPARE(model_.sectionDesc[1], std::string("W36x150 girder"));
    QCOMPARE(model_.sectionTolvaFile[1], std::string("C:\\Tolva\\girder.tlv"));
    QCOMPARE(model_.sectionInertia[1], 9040.5f);
    QCOMPARE(model_.sectionWeight[1], 150.0f);
    QCOMPARE(model_.sectionEnd[1], 40.0f);

    // The second opening finds the clipboard empty; the section now names its Tolva file.
    exchange_->addRowMenuItems(&menu, 1);
    paste = item(menu, "pasteTolvaData");
    QVERIFY(paste);  // the items of the first opening were replaced, not added to
    QCOMPARE(paste->text(), QStringLiteral("Paste Tolva Data"));
    QVERIFY(!paste->isEnabled());
    QCOMPARE(item(menu, "copyTolvaData")->text(),
             QStringLiteral("Copy Tolva Data, File: C:\\Tolva\\girder.tlv"));
    QVERIFY(item(menu, "copyTolvaData")->isEnabled());
    QCOMPARE(item(menu, "goToTolva")->text(),
             QStringLiteral("Go To Tolva, File: C:\\Tolva\\girder.tlv"));
  }

  void anAmpersandInAFileNameIsShownNotTakenAsAShortcut() {
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 2);
    // Menu text treats a single & as a shortcut marker, so the file's ampersand must appear
    // doubled to be shown as written.
    QCOMPARE(item(menu, "copyTolvaData")->text(),
             QStringLiteral("Copy Tolva Data, File: pier && deck.tlv"));
    QVERIFY(!item(menu, "pasteTolvaData")->isEnabled());
    QVERIFY(item(menu, "goToTolva")->isEnabled());
  }

  void textThatIsNotARecordStaysOnTheClipboard() {
    const QString copied = QStringLiteral("Quarterly figures\t12\r\n13\r\n");
    clipboard_->setText(copied);
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 1);
    // Other text is left in place, and section 1, naming no file, gets plain disabled Paste and
    // Copy entries.
    QCOMPARE(clipboard_->text(), copied);
    QVERIFY(!item(menu, "pasteTolvaData")->isEnabled());
    QCOMPARE(item(menu, "copyTolvaData")->text(), QStringLiteral("Copy Tolva Data"));
    QVERIFY(!item(menu, "copyTolvaData")->isEnabled());
  }

  void aRefusedPasteShowsWhyAndChangesNothing() {
    // True selects metric units, as the refusal text shows, so the English girder record is
    // refused; the snapshot taken next proves the model is untouched.
    model_.unitSystem = true;
    const BeamModel before = model_;
    clipboard_->setText(kGirderRecord);
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 1);
    QSignalSpy committed(context_.get(), &InputContext::committed);
    item(menu, "pasteTolvaData")->trigger();
    QCOMPARE(prompter_.messages,
             QStringList{QStringLiteral(
                 "The clipboard contains Tolva data in english  units. This data can not be "
                 "pasted to the current TEV file because you are currently working in metric "
                 "units.")});
    QCOMPARE(committed.count(), 0);
    QVERIFY(model_ == before);
  }

  void aZeroReferenceModulusIsAskedFor() {
    model_.modulusE = 0.0f;
    // The queued Yes answers the single question about the zero reference modulus, after which the
    // paste leaves it at 29000.
    prompter_.yesNo << true;
    clipboard_->setText(kGirderRecord);
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 1);
    item(menu, "pasteTolvaData")->trigger();
    QCOMPARE(prompter_.questions.size(), 1);
    QVERIFY(prompter_.questions.first().startsWith(
        QStringLiteral("The reference Modulus of Elasticity shown in the upper right corner")));
    QCOMPARE(model_.modulusE, 29000.0f);
  }

  void copyPlacesTheSevenLineRecordOnTheClipboard() {
    model_.sectionTolvaFile[1] = "girder.tlv";
    QMenu menu;
    exchange_->addRowMenuItems(&menu, 1);
    item(menu, "copyTolvaData")->trigger();
    QCOMPARE(clipboard_->text(),
             QStringLiteral("Tolva/TEV Data Transfer\rEnglish\rgirder.tlv\rSpan\r 900\r 50\r 0"));
    // Tolva is not the only reader: the next row menu offers it back for pasting.
    exchange_->addRowMenuItems(&menu, 2);
    QCOMPARE(item(menu, "pasteTolvaData")->text(),
             QStringLiteral("Paste Tolva Data, File: girder.tlv"));
  }

  void goToTolvaWithAMissingProgramAsksAndOpensTheLocationDialogOnYes() {
    settings_.tolvaExePath = "/nonexistent/tolva/tolva.exe";
    // Each pass resets the prompter but not the clipboard; either answer writes the marker plus
    // section 2's file, and only Yes opens the location dialog.
    for (bool yes : {true, false}) {
      prompter_ = ScriptedPrompter();
      prompter_.yesNo << yes;
      exchange_->goToTolva(2);
      QCOMPARE(prompter_.questions, QStringList{kNotStarted});
      QCOMPARE(prompter_.dialogs,
               yes ? QStringList{QStringLiteral("tolvaLocationDialog")} : QStringList());
      QCOMPARE(clipboard_->text(), QStringLiteral("#!tev!#pier & deck.tlv"));
    }
  }

  void onlyTheRowMenuFallsBackToTheDefaultLocation() {
    // From Tools with no program set, the setting stays empty and the marker goes out with nothing
    // after it, since section 1 names no file.
    exchange_->goToTolvaFromTools(1);
    QCOMPARE(settings_.tolvaExePath, std::string());
    QCOMPARE(prompter_.questions, QStringList{kNotStarted});
    QCOMPARE(clipboard_->text(), QStringLiteral("#!tev!#"));

    exchange_->goToTolva(1);
    QCOMPARE(settings_.tolvaExePath, std::string(kDefaultTolvaPath));
    QCOMPARE(prompter_.questions.size(), 2);  // nothing is at the default location here
  }

  void aProgramThatStartsAsksNothing() {
    // Skipped where no /bin/true can be run; that program starts, so no question is asked and the
    // jump text still reaches the clipboard.
    if (!QFileInfo(QStringLiteral("/bin/true")).isExecutable()) {
      QSKIP("no /bin/true to start");
    }
    settings_.tolvaExePath = "/bin/true";
    exchange_->goToTolva(2);
    QVERIFY(prompter_.questions.isEmpty());
    QCOMPARE(clipboard_->text(), QStringLiteral("#!tev!#pier & deck.tlv"));
  }

  void startUpEmptiesOnlyTheExchangeTexts() {
    const struct {
      QString text;
      bool emptied;
    } cases[] = {
        {kGirderRecord, true},
        {QStringLiteral("Tolva/TEV Data Transfer"), true},
        {QStringLiteral("#!tev!#C:\\Tolva\\girder.tlv"), true},
        {QStringLiteral("Bridge 47-112 load rating"), false},
    };
    // The record, its header line alone and marker text are all cleared; other text is kept.
    for (const auto& c : cases) {
      clipboard_->setText(c.text);
      emptyClipboardOfExchangeText(*clipboard_);
      QCOMPARE(clipboard_->text(), c.emptied ? QString() : c.text);
    }
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::TolvaExchangeTest)
#include "tolva_exchange_test.moc"
