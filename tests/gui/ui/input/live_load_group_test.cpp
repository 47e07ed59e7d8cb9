#include "gui/ui/input/live_load_group.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/files/project_file.h"
#include "core/input/hints.h"
#include "gui/ui/input/input_field.h"
#include "input_window_fixture.h"

namespace tev::gui {

namespace {

// Two spans of 60 ft, under Kips, without trucks.
const QByteArray kTwoSpans =
    "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n3,1,0,1,0,29000,#FALSE#,0,#TRUE#,0\r\n"
    "\"\",0\r\n\"\",60\r\n\"\",120\r\n\"\",120,900,0,0,\"\"\r\n\"\",30,500\r\n";

}  // namespace

// The live-load model on the Truck Configuration tab, driven through the Input Window so that
// every edit is a step of Edit > Undo.
class LiveLoadGroupTest : public QObject {
  Q_OBJECT

  struct Window : test::InputWindowFixture {
    QComboBox* preset = nullptr;
    QLineEdit* allowance = nullptr;
    QTableWidget* table = nullptr;

    bool open() {
      if (!form->openProject(writeFile(QStringLiteral("p.dat"), kTwoSpans))) {
        return false;
      }
      form->show();
      form->showTab(InputTab::Trucks);
      preset = form->findChild<QComboBox*>(QStringLiteral("cboLiveLoadPreset"));
      allowance = form->findChild<QLineEdit*>(QStringLiteral("txtAllowance"));
      table = form->findChild<QTableWidget*>(QStringLiteral("grdLiveLoad"));
      return preset && allowance && table && QTest::qWaitForWindowExposed(form.get());
    }

    // Chooses the preset as the user does: the keyboard on the closed list.
    void choose(LiveLoadPreset chosen) {
      preset->setFocus();
      while (preset->currentIndex() != static_cast<int>(chosen)) {
        QTest::keyClick(
            preset, preset->currentIndex() < static_cast<int>(chosen) ? Qt::Key_Down : Qt::Key_Up);
      }
    }

    // Types `text` into cell (row from 1, column) as the user does and commits it with Enter.
    void typeCell(int row, LiveLoadColumn column, const QString& text) {
      table->setFocus();
      table->setCurrentCell(row - 1, static_cast<int>(column));
      QTest::keyClick(table, Qt::Key_Return);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QVERIFY(editor != nullptr);
      editor->selectAll();
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      // The table commits what its editor holds once the key has been handled.
      QCoreApplication::processEvents();
    }

    QString cell(int row, LiveLoadColumn column) const {
      return table->item(row - 1, static_cast<int>(column))->text();
    }
  };

 private Q_SLOTS:
  void choosingAPresetFillsTheSeriesAndTheTableAndUndoTakesItBack() {
    Window w;
    QVERIFY(w.open());
    const BeamModel before = w.model;
    QCOMPARE(w.preset->currentText(), QStringLiteral("None"));
    QCOMPARE(w.table->rowCount(), 0);
    QVERIFY(!w.allowance->isEnabled());  // nothing for it to act on

    w.choose(LiveLoadPreset::Hl93);
    QVERIFY(w.allowance->isEnabled());
    QCOMPARE(w.model.liveLoad.preset, std::string("LRFD HL-93"));
    QVERIFY(w.model.numTrucks > 0);
    QCOMPARE(w.form->findChild<QLineEdit*>(QStringLiteral("txtNumTrucks"))->text(),
             QString::number(w.model.numTrucks));
    QCOMPARE(w.form->findChild<QLineEdit*>(QStringLiteral("txtTruckName"))->text(),
             QString::fromStdString(w.model.truckName[1]));
    QCOMPARE(w.allowance->text(), QStringLiteral("0.33"));
    QCOMPARE(w.table->rowCount(), static_cast<int>(w.model.liveLoad.combinations.size()));
    QCOMPARE(w.cell(1, LiveLoadColumn::LaneLoad), QStringLiteral("0.64"));
    QCOMPARE(w.table->horizontalHeaderItem(static_cast<int>(LiveLoadColumn::LaneLoad))->text(),
             QStringLiteral("Lane Load\n(Kips/ft.)"));
    const BeamModel hl93 = w.model;

    w.trigger("menu_undo");
    QVERIFY(w.model == before);
    QCOMPARE(w.preset->currentText(), QStringLiteral("None"));
    QCOMPARE(w.table->rowCount(), 0);
    QVERIFY(!w.allowance->isEnabled());
    QVERIFY(w.form->findChild<QWidget*>(QStringLiteral("fraTruck"))->isHidden());
    w.trigger("menu_redo");
    QVERIFY(w.model == hl93);
    QCOMPARE(w.preset->currentText(), QStringLiteral("LRFD HL-93"));
    QCOMPARE(w.table->rowCount(), static_cast<int>(hl93.liveLoad.combinations.size()));
  }

  void editsAreStepsAndRefusalsSayWhy() {
    Window w;
    QVERIFY(w.open());
    w.choose(LiveLoadPreset::Hl93);
    const BeamModel hl93 = w.model;

    w.typeCell(1, LiveLoadColumn::LaneLoad, QStringLiteral("0.5"));
    QCOMPARE(w.model.liveLoad.combinations[0].laneLoad, 500.0f);
    QCOMPARE(w.cell(1, LiveLoadColumn::LaneLoad), QStringLiteral("0.5"));
    QCOMPARE(w.preset->currentIndex(), -1);  // no longer the code's model
    QCOMPARE(w.preset->currentText(), QString());

    const BeamModel edited = w.model;
    const QString trucks = w.cell(1, LiveLoadColumn::Trucks);
    w.typeCell(1, LiveLoadColumn::Trucks, QStringLiteral("41"));
    QCOMPARE(w.prompter.messages.size(), 1);
    QCOMPARE(w.prompter.messages.last(),
             QStringLiteral("The trucks of the series are numbered 1 to ") +
                 QString::number(w.model.numTrucks) + ".");
    QVERIFY(w.model == edited);
    QCOMPARE(w.cell(1, LiveLoadColumn::Trucks), trucks);

    w.allowance->setFocus();
    w.allowance->selectAll();
    QTest::keyClicks(w.allowance, QStringLiteral("33"));
    QTest::keyClick(w.allowance, Qt::Key_Return);
    QCOMPARE(w.prompter.messages.last(),
             QStringLiteral(
                 "The dynamic load allowance is a fraction from 0 to 1, such as 0.33 for 33 %."));
    QCOMPARE(w.allowance->text(), QStringLiteral("0.33"));
    QVERIFY(w.model == edited);

    w.form->findChild<QPushButton*>(QStringLiteral("cmdAddCombination"))->click();
    QCOMPARE(w.table->rowCount(), static_cast<int>(hl93.liveLoad.combinations.size()) + 1);
    QCOMPARE(w.table->currentRow(), w.table->rowCount() - 1);
    w.form->findChild<QPushButton*>(QStringLiteral("cmdRemoveCombination"))->click();
    QVERIFY(w.model == edited);

    w.trigger("menu_undo");  // the removal
    w.trigger("menu_undo");  // the added row
    QCOMPARE(w.table->rowCount(), static_cast<int>(hl93.liveLoad.combinations.size()));
    w.trigger("menu_undo");  // the lane load
    QVERIFY(w.model == hl93);
    QCOMPARE(w.cell(1, LiveLoadColumn::LaneLoad), QStringLiteral("0.64"));
    QCOMPARE(w.preset->currentText(), QStringLiteral("LRFD HL-93"));
  }

  // An edited model survives Save As and a reopen: the same model, shown the same way.
  void anEditSurvivesSaveAndReopen() {
    Window w;
    QVERIFY(w.open());
    w.choose(LiveLoadPreset::Cl625);
    w.typeCell(2, LiveLoadColumn::LaneLoad, QStringLiteral("12.5"));
    w.typeCell(2, LiveLoadColumn::Name, QStringLiteral("Lane heavy"));
    const BeamModel edited = w.model;
    const QString path = w.filesDir.filePath(QStringLiteral("saved.dat"));
    w.prompter.savePaths << path;
    w.trigger("menu_saveas");
    QVERIFY(w.prompter.messages.isEmpty());

    w.prompter.saves << SaveAnswer::DontSave;
    w.trigger("menu_new");
    QVERIFY(w.model.liveLoad.empty());
    QCOMPARE(w.table->rowCount(), 0);
    QVERIFY(w.form->openProject(path));
    QVERIFY(w.model == edited);
    QCOMPARE(w.cell(2, LiveLoadColumn::Name), QStringLiteral("Lane heavy"));
    QCOMPARE(w.cell(2, LiveLoadColumn::LaneLoad), QStringLiteral("12.5"));
    QCOMPARE(w.preset->currentIndex(), -1);
  }

  void eachControlShowsItsHint_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("target");
    QTest::newRow("preset") << "cboLiveLoadPreset" << static_cast<int>(HintTarget::LiveLoadPreset);
    QTest::newRow("allowance") << "txtAllowance" << static_cast<int>(HintTarget::LiveLoadAllowance);
    QTest::newRow("table") << "grdLiveLoad" << static_cast<int>(HintTarget::LiveLoadCombinations);
    QTest::newRow("add") << "cmdAddCombination" << static_cast<int>(HintTarget::AddCombination);
    QTest::newRow("remove") << "cmdRemoveCombination"
                            << static_cast<int>(HintTarget::RemoveCombination);
  }

  void eachControlShowsItsHint() {
    QFETCH(QString, name);
    QFETCH(int, target);
    Window w;
    QVERIFY(w.open());
    auto* control = w.form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    const QPoint at = control->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
    // The panel elides a long hint and then holds it whole in its tool tip.
    auto* panel = w.form->findChild<QLabel*>(QStringLiteral("hintPanel"));
    const QString shown = panel->toolTip().isEmpty() ? panel->text() : panel->toolTip();
    const QString expected = QString::fromStdString(hintText(static_cast<HintTarget>(target)));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shown, expected);
  }

  // A unit switch converts the lane loads like the distributed loads and shows them in the new
  // loading unit.
  void aUnitSwitchConvertsTheLaneLoads() {
    Window w;
    QVERIFY(w.open());
    w.choose(LiveLoadPreset::Hl93);
    w.prompter.dialogActs.enqueue([](QDialog& d) {
      d.findChild<QRadioButton*>(QStringLiteral("optKilo"))->setChecked(true);
      d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w.trigger("mnuMetric");
    QVERIFY(w.model.unitSystem);
    QCOMPARE(w.model.liveLoad.combinations[0].laneLoad, static_cast<float>(640.0 * 14.5939));
    QCOMPARE(w.table->horizontalHeaderItem(static_cast<int>(LiveLoadColumn::LaneLoad))->text(),
             QStringLiteral("Lane Load\n(kN/m)"));
    QCOMPARE(w.cell(1, LiveLoadColumn::LaneLoad), QStringLiteral("9.340096"));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::LiveLoadGroupTest)
#include "live_load_group_test.moc"
