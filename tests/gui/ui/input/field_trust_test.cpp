// What the window shows is what the project holds: every single-value field and every table cell
// shows the model's value, and a field or cell that is entered and left without typing leaves the
// model bit for bit as it was, whatever the units, the signs, the digits and the magnitudes, after
// a file open, a unit switch, an undo and a redo.
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cfloat>
#include <cstring>
#include <limits>
#include <random>

#include "core/files/project_file.h"
#include "core/input/input_tables.h"
#include "core/input/live_load_edits.h"
#include "core/input/unit_conversion.h"
#include "core/input/value_fields.h"
#include "gui/ui/input/input_field.h"
#include "gui/ui/input/input_grid.h"
#include "input_window_fixture.h"
#include "page_fixture.h"

namespace tev::gui {

namespace {

// Every float of the model, bit for bit, and everything else by value.
bool sameBits(const BeamModel& a, const BeamModel& b) {
  // A float compare would count 0.0 and -0.0 as equal, but memcmp compares the bytes. On an array
  // it covers every element, and the static_assert makes sure both sides are the same size.
  const auto same = [](const auto& x, const auto& y) {
    static_assert(sizeof x == sizeof y);
    return std::memcmp(&x, &y, sizeof x) == 0;
  };
  // The models must first be equal by value through BeamModel's operator==, and then the listed
  // float members and arrays must also match byte for byte.
  return a == b && same(a.modulusE, b.modulusE) &&
         same(a.distributionFactor, b.distributionFactor) && same(a.supportDist, b.supportDist) &&
         same(a.sectionEnd, b.sectionEnd) && same(a.sectionInertia, b.sectionInertia) &&
         same(a.sectionWeight, b.sectionWeight) &&
         same(a.sectionTolvaModulus, b.sectionTolvaModulus) && same(a.hingeDist, b.hingeDist) &&
         same(a.pointLoadDist, b.pointLoadDist) && same(a.pointLoadMag, b.pointLoadMag) &&
         same(a.distLoadLeft, b.distLoadLeft) && same(a.distLoadRight, b.distLoadRight) &&
         same(a.distLoadMag, b.distLoadMag) && same(a.axleDist, b.axleDist) &&
         same(a.axleLoad, b.axleLoad);
}

// Models for the fields: both unit systems and force units, every count that shows a table,
// and values that a shown text would change if it were read back: decimals beyond the digits
// shown, exponent forms, the largest and smallest magnitudes, negatives (the model allows any
// finite number), texts with a tab or a character beyond ASCII.
class ModelMaker {
 public:
  // A fixed seed makes every run build the same models, so a failure can be repeated.
  explicit ModelMaker(unsigned seed) : random_(seed) {}

  BeamModel make() {
    BeamModel m;
    m.unitSystem = coin();
    m.forceUnit = coin();
    // The units are set before initNewProject runs; the fields after it are all filled from the
    // generator.
    initNewProject(m);
    m.structureId = text();
    m.projectDescription = text();
    m.projectNotes = text();
    m.modulusE = number();
    // pick(n) gives 0 to n-1, so there are 2 to 4 supports, 1 to 3 sections, and 0 to 2 point and
    // distributed loads. Hinges number 0 to supports minus 2: with 4 supports, pick(3) allows 0, 1
    // or 2 hinges, and with 2 supports, pick(1) gives 0.
    m.numSupports = static_cast<int16_t>(2 + pick(3));
    m.numSections = static_cast<int16_t>(1 + pick(3));
    m.numHinges = static_cast<int16_t>(pick(m.numSupports - 1));
    m.numPointLoads = static_cast<int16_t>(pick(3));
    m.numDistLoads = static_cast<int16_t>(pick(3));
    // The rows fill indexes 1 to the count, matching how the window numbers them.
    for (int i = 1; i <= m.numSupports; ++i) {
      m.supportDesc[i] = text();
      m.supportDist[i] = number();
    }
    for (int i = 1; i <= m.numSections; ++i) {
      m.sectionDesc[i] = text();
      m.sectionEnd[i] = number();
      m.sectionInertia[i] = number();
      m.sectionWeight[i] = number();
    }
    for (int i = 1; i <= m.numHinges; ++i) {
      m.hingeDesc[i] = text();
      m.hingeDist[i] = number();
    }
    for (int i = 1; i <= m.numPointLoads; ++i) {
      m.pointLoadDesc[i] = text();
      m.pointLoadDist[i] = number();
      m.pointLoadMag[i] = number();
    }
    for (int i = 1; i <= m.numDistLoads; ++i) {
      m.distLoadDesc[i] = text();
      m.distLoadLeft[i] = number();
      m.distLoadRight[i] = number();
      m.distLoadMag[i] = number();
    }
    m.truckSeriesName = text();
    m.distributionFactor = number();
    m.numTrucks = static_cast<int16_t>(pick(3));
    for (int t = 1; t <= m.numTrucks; ++t) {
      m.truckName[t] = text();
      m.truckNumAxles[t] = static_cast<int16_t>(1 + pick(3));
      for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
        // The first axle is always at distance 0; every later axle takes any number.
        m.axleDist[t][a] = a == 1 ? 0.0f : number();
        m.axleLoad[t][a] = number();
      }
    }
    return m;
  }

  bool coin() { return pick(2) == 1; }

 private:
  // For n of 0 or 1 the answer is 0 without building a distribution, so the range 0 to n-1 is
  // never empty.
  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

  float number() {
    static const float kNumbers[] = {0.0f,
                                     29007.6f,
                                     29000.5f,
                                     200000.0f,
                                     -0.5f,
                                     0.62f,
                                     0.1f,
                                     1.0f / 3.0f,
                                     -2.0f / 3.0f,
                                     123456.789f,
                                     12345678.0f,
                                     -98765432.1f,
                                     1.5e-6f,
                                     -2.5e-9f,
                                     7.0e20f,
                                     FLT_MAX,
                                     -FLT_MAX,
                                     FLT_MIN,
                                     std::numeric_limits<float>::denorm_min(),
                                     -std::numeric_limits<float>::denorm_min(),
                                     60.0f,
                                     4.5945944f};
    // Half of them from the list, half any finite float.
    if (coin()) {
      return kNumbers[pick(static_cast<int>(std::size(kNumbers)))];
    }
    for (;;) {
      // A random 32-bit pattern copied into a float reaches every exponent, subnormal and sign.
      // Infinities and NaNs are drawn again, so only finite values come out.
      const std::uint32_t bits = std::uniform_int_distribution<std::uint32_t>()(random_);
      float v;
      std::memcpy(&v, &bits, sizeof v);
      if (std::isfinite(v)) {
        return v;
      }
    }
  }

  std::string text() {
    static const char* const kTexts[] = {"",
                                         "Pier 1",
                                         "a\tb",
                                         " lead",
                                         "trail  ",
                                         "Br\xc3\xbc"
                                         "cke",
                                         "E = 29000.5"};
    return kTexts[pick(static_cast<int>(std::size(kTexts)))];
  }

  std::mt19937 random_;
};

// Maps a field's object name to the ValueField that the core formats its text by. An unknown name
// stops the run through qFatal, so the return after it is never reached.
ValueField valueFieldOf(const QString& name) {
  static const std::pair<const char*, ValueField> kFields[] = {
      {"txtStructureId", ValueField::StructureId},
      {"txtDescription", ValueField::Description},
      {"txtNotes", ValueField::Notes},
      {"txtModulus", ValueField::Modulus},
      {"txtDistributionFactor", ValueField::DistributionFactor},
      {"txtTruckName", ValueField::TruckName},
      {"txtTruckSeriesName", ValueField::TruckSeriesName}};
  for (const auto& [fieldName, field] : kFields) {
    if (name == QLatin1String(fieldName)) {
      return field;
    }
  }
  qFatal("no value field %s", qPrintable(name));
  return ValueField::StructureId;
}

}  // namespace

class FieldTrustTest : public QObject {
  Q_OBJECT

  // What the passes visited, to show that they covered the window.
  static inline int fieldsVisited = 0;
  static inline int cellsVisited = 0;

  // The count that a count field shows.
  static int countOf(const BeamModel& m, const QString& name, int truck) {
    // The truck count is the series' own count; the other counts go through itemCount with the
    // active truck, which decides the axle count.
    if (name == QLatin1String("txtNumTrucks")) {
      return m.numTrucks;
    }
    static const std::pair<const char*, InputTable> kCounts[] = {
        {"txtNumSupports", InputTable::Supports},   {"txtNumSections", InputTable::Sections},
        {"txtNumHinges", InputTable::Hinges},       {"txtNumPointLoads", InputTable::PointLoads},
        {"txtNumDistLoads", InputTable::DistLoads}, {"txtNumAxles", InputTable::TruckAxles}};
    for (const auto& [countName, table] : kCounts) {
      if (name == QLatin1String(countName)) {
        return itemCount(m, table, truck);
      }
    }
    qFatal("no count field %s", qPrintable(name));
    return 0;
  }

  // Every field and cell of every tab: shown as the model holds it, and entered and left without
  // typing (by Enter, by Tab, by a click elsewhere) it leaves the model bit for bit.
  static void checkEveryFieldAndCell(test::InputWindowFixture& f, const QString& when) {
    QVERIFY2(showActive(*f.form), qPrintable(when));
    const BeamModel before = f.model;
    const qsizetype messages = f.prompter.messages.size();
    auto* tabs = f.form->findChild<QTabWidget*>(QStringLiteral("tabInput"));
    const auto unchanged = [&](const QString& what) {
      QVERIFY2(sameBits(f.model, before), qPrintable(when + QStringLiteral(": ") + what));
    };
    for (int index = 0; index < kInputTabCount; ++index) {
      const auto tab = static_cast<InputTab>(index);
      // showTab comes first so that the page's fields become visible, because invisible fields are
      // skipped.
      f.form->showTab(tab);
      QWidget* page = tabs->widget(index);
      // Every truck of the series in turn.
      const int trucks = tab == InputTab::Trucks ? std::max<int>(f.model.numTrucks, 1) : 1;
      for (int truck = 1; truck <= trucks; ++truck) {
        const int active = f.form->context().activeTruck();
        for (InputField* field : page->findChildren<InputField*>()) {
          // The field named editBox is skipped here; the cell loop opens and checks it through
          // grid->editBox().
          if (!field->isVisible() || field->objectName() == QLatin1String("editBox")) {
            continue;
          }
          const QString name = field->objectName();
          const QString what = QStringLiteral("%1 (truck %2)").arg(name).arg(active);
          // The expected text comes from the core's formatters: counts as plain numbers, the
          // allowance from allowanceText, and the other fields from valueFieldText for the active
          // truck.
          const QString shown =
              name.startsWith(QLatin1String("txtNum"))
                  ? QString::number(countOf(f.model, name, active))
              : name == QLatin1String("txtAllowance")
                  ? QString::fromStdString(allowanceText(f.model))
                  : QString::fromStdString(valueFieldText(f.model, valueFieldOf(name), active));
          QVERIFY2(field->text() == shown,
                   qPrintable(when + QStringLiteral(": ") + what + QStringLiteral(" shows \"") +
                              field->text() + QStringLiteral("\", the model \"") + shown +
                              QStringLiteral("\"")));
          ++fieldsVisited;
          field->setFocus(Qt::MouseFocusReason);
          // Count fields are only entered and left, never committed with Enter.
          if (!name.startsWith(QLatin1String("txtNum"))) {
            QTest::keyClick(field, Qt::Key_Return);
            unchanged(what + QStringLiteral(" after Enter"));
          }
          field->setFocus(Qt::MouseFocusReason);
          // Giving the focus to the tab bar is the click elsewhere that leaves the field.
          tabs->tabBar()->setFocus(Qt::MouseFocusReason);
          unchanged(what + QStringLiteral(" after leaving it"));
          QVERIFY2(field->text() == shown, qPrintable(when + QStringLiteral(": ") + what));
        }
        for (InputGrid* grid : page->findChildren<InputGrid*>()) {
          if (!grid->isVisible()) {
            continue;
          }
          for (int row = 1; row <= grid->rowCount(); ++row) {
            for (int column = 1; column <= grid->columnCount(); ++column) {
              // Hidden columns, such as the weights when they are not included, are skipped;
              // isColumnHidden counts from 0 and the cells from 1.
              if (grid->isColumnHidden(column - 1)) {
                continue;
              }
              const QString what = QStringLiteral("%1 row %2 column %3 (truck %4)")
                                       .arg(grid->objectName())
                                       .arg(row)
                                       .arg(column)
                                       .arg(grid->truck());
              const QString shown = QString::fromStdString(
                  cellText(f.model, grid->table(), grid->truck(), row, column));
              QVERIFY2(grid->cellText(row, column) == shown,
                       qPrintable(when + QStringLiteral(": ") + what + QStringLiteral(" shows \"") +
                                  grid->cellText(row, column) + QStringLiteral("\", the model \"") +
                                  shown + QStringLiteral("\"")));
              ++cellsVisited;
              grid->setFocus(Qt::MouseFocusReason);
              // The grid takes the focus first so that the key below goes to it.
              grid->setCurrentItemCell(row, column);
              // Enter opens the edit box on the cell's text, Enter closes it.
              QTest::keyClick(grid, Qt::Key_Return);
              QVERIFY2(grid->isEditing(), qPrintable(when + QStringLiteral(": ") + what));
              QVERIFY2(grid->editBox()->text() == shown,
                       qPrintable(when + QStringLiteral(": ") + what + QStringLiteral(" edits \"") +
                                  grid->editBox()->text() + QStringLiteral("\"")));
              QTest::keyClick(grid->editBox(), Qt::Key_Return);
              unchanged(what + QStringLiteral(" after Enter, Enter"));
              // F2 opens it too; the focus going elsewhere closes it.
              QTest::keyClick(grid, Qt::Key_F2);
              QVERIFY2(grid->isEditing(), qPrintable(when + QStringLiteral(": ") + what));
              tabs->tabBar()->setFocus(Qt::MouseFocusReason);
              QVERIFY2(!grid->isEditing(), qPrintable(when + QStringLiteral(": ") + what));
              unchanged(what + QStringLiteral(" after F2 and leaving"));
              QVERIFY2(grid->cellText(row, column) == shown,
                       qPrintable(when + QStringLiteral(": ") + what));
            }
          }
        }
        if (truck < trucks) {
          QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("cmdTruckUp")),
                            Qt::LeftButton);
        }
      }
    }
    // A check over the whole pass, in case an effect only shows after several fields.
    unchanged(QStringLiteral("the whole pass"));
    // Nothing was refused either.
    QVERIFY2(f.prompter.messages.size() == messages,
             qPrintable(when + QStringLiteral(": ") + f.prompter.messages.join(QLatin1Char('|'))));
  }

  static int modelCount() {
    // TEV_FIELD_MODELS sets the number of models, and unset, 0 or not a number gives 16.
    const int n = qEnvironmentVariableIntValue("TEV_FIELD_MODELS");
    return n > 0 ? n : 16;
  }

 private Q_SLOTS:
  void everyFieldAndCellShowsTheModelAndLeavesItAsItWas() {
    // maker.coin() below draws from the same generator as make(), so adding a draw anywhere
    // changes every later model.
    ModelMaker maker(20261213u);
    for (int k = 0; k < modelCount(); ++k) {
      test::InputWindowFixture f;
      BeamModel made = maker.make();
      const QString path = f.filesDir.filePath(QStringLiteral("m%1.dat").arg(k));
      // writeProjectFile's result counts as success when it is false. The model then reaches the
      // window only through openProject, the same path as a user's file.
      QVERIFY(!writeProjectFile(path.toStdString(), made));
      QVERIFY(f.form->openProject(path));
      // The weights show in the sections table in half of the runs.
      if (maker.coin()) {
        f.form->showTab(InputTab::Sections);
        // Ticking the box after the open shows the weight column, so its cells join the pass.
        f.form->findChild<QCheckBox*>(QStringLiteral("chkIncludeWeight"))->setChecked(true);
      }
      const QString units =
          QStringLiteral("model %1 (%2, %3)")
              .arg(k)
              .arg(f.model.unitSystem ? QStringLiteral("metric") : QStringLiteral("English"))
              .arg(f.model.forceUnit ? QStringLiteral("kilo") : QStringLiteral("base"));
      // Messages from the open are dropped, because the pass asserts that it adds none of its own.
      f.prompter.messages.clear();
      checkEveryFieldAndCell(f, units + QStringLiteral(" after the file open"));
      // A failed QVERIFY inside the helper returns only from the helper, so the slot checks
      // currentTestFailed and stops to avoid a cascade of failures.
      if (QTest::currentTestFailed()) {
        return;
      }

      // Undo and redo: a typed structure identification, undone and done again.
      const BeamModel opened = f.model;
      f.form->showTab(InputTab::Project);
      auto* id = f.form->findChild<InputField*>(QStringLiteral("txtStructureId"));
      id->setFocus(Qt::MouseFocusReason);
      // The typed text replaces the selected id, and Return commits it as one change for undo.
      id->selectAll();
      QTest::keyClicks(id, QStringLiteral("typed"));
      QTest::keyClick(id, Qt::Key_Return);
      const BeamModel typed = f.model;
      QCOMPARE(typed.structureId, std::string("typed"));
      f.trigger("menu_undo");
      // Undo must restore the opened model bit for bit, and redo the typed one.
      QVERIFY(sameBits(f.model, opened));
      checkEveryFieldAndCell(f, units + QStringLiteral(" after an undo"));
      f.trigger("menu_redo");
      QVERIFY(sameBits(f.model, typed));
      checkEveryFieldAndCell(f, units + QStringLiteral(" after a redo"));
      if (QTest::currentTestFailed()) {
        return;
      }

      // A switch to the other unit system and back, with either force unit.
      for (const bool metric : {!f.model.unitSystem, f.model.unitSystem}) {
        const bool kilo = maker.coin();
        // A model whose numbers would leave single precision in the other units keeps its units
        // (with a message): no dialog then.
        if (metric != f.model.unitSystem && unitConversionRefusal(f.model, metric)) {
          f.prompter.messages.clear();
          f.trigger(metric ? "mnuMetric" : "mnuEnglish");
          QCOMPARE(f.prompter.messages.size(), 1);
          f.prompter.messages.clear();
          continue;
        }
        // The queued act is run by the scripted prompter when the units dialog shows. It picks the
        // force unit and accepts, as a user would.
        f.prompter.dialogActs.enqueue([kilo](QDialog& dialog) {
          dialog
              .findChild<QRadioButton*>(kilo ? QStringLiteral("optKilo")
                                             : QStringLiteral("optBase"))
              ->setChecked(true);
          dialog.accept();
        });
        f.trigger(metric ? "mnuMetric" : "mnuEnglish");
        f.prompter.messages.clear();
        checkEveryFieldAndCell(f, units + (metric ? QStringLiteral(" after Units > Metric")
                                                  : QStringLiteral(" after Units > English")));
        if (QTest::currentTestFailed()) {
          return;
        }
      }
    }
  }

  void thePassesCoveredTheWindow() {
    qInfo("%d fields and %d cells visited", fieldsVisited, cellsVisited);
    // 16 models, each passed five times: every field of the seven tabs, every cell.
    QVERIFY(fieldsVisited >= modelCount() * 5 * 12);
    QVERIFY(cellsVisited >= modelCount() * 5 * 20);
  }

  // The cases of the issue, one by one.
  void aModulusAfterTheUnitsSwitchedBackShowsAndStaysAsHeld() {
    test::InputWindowFixture f;
    QVERIFY(showActive(*f.form));
    f.model.unitSystem = true;
    f.model.modulusE = 200000.0f;
    // The model is changed behind the window, and notifyCommitted then announces it as a committed
    // change.
    f.form->context().notifyCommitted();
    // The units dialog is accepted with its preset choice.
    f.prompter.dialogActs.enqueue([](QDialog& dialog) { dialog.accept(); });
    f.trigger("mnuEnglish");
    const float held = f.model.modulusE;
    // The switch turns the modulus of 200000 into the float 29007.6. The field must show that
    // text, and leaving the field must not read the text back into a different float.
    QCOMPARE(held, 29007.6f);
    f.form->showTab(InputTab::Sections);
    auto* modulus = f.form->findChild<InputField*>(QStringLiteral("txtModulus"));
    QCOMPARE(modulus->text(), QStringLiteral("29007.6"));
    modulus->setFocus(Qt::MouseFocusReason);
    f.form->findChild<QTabWidget*>(QStringLiteral("tabInput"))->tabBar()->setFocus();
    QCOMPARE(f.model.modulusE, held);
    // What the user types still goes through the filter: the modulus takes digits only.
    modulus->setFocus(Qt::MouseFocusReason);
    modulus->end(false);
    // The x and the minus sign are filtered out, so only the 1 is appended.
    QTest::keyClicks(modulus, QStringLiteral("x-1"));
    QCOMPARE(modulus->text(), QStringLiteral("29007.61"));
    QTest::keyClick(modulus, Qt::Key_Return);
    QCOMPARE(f.model.modulusE, 29007.61f);
  }

  void aFileValueShowsWholeAndANegativeFactorStaysNegative() {
    test::InputWindowFixture f;
    QVERIFY(showActive(*f.form));
    const QByteArray project =
        "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2,1,0,0,0,29000.5,#FALSE#,1,#FALSE#,0\r\n"
        "\"\",0\r\n\"\",60\r\n\"\",60,900,0,0,\"\"\r\n\"HS\",-0.5\r\n\"T1\",1\r\n0,8000\r\n";
    // writeFile stores the bytes in the fixture's folder and returns the path that openProject
    // reads.
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("f.dat"), project)));
    QCOMPARE(f.model.modulusE, 29000.5f);
    QCOMPARE(f.model.distributionFactor, -0.5f);
    f.form->showTab(InputTab::Sections);
    auto* modulus = f.form->findChild<InputField*>(QStringLiteral("txtModulus"));
    QCOMPARE(modulus->text(), QStringLiteral("29000.5"));
    f.form->showTab(InputTab::Trucks);
    auto* factor = f.form->findChild<InputField*>(QStringLiteral("txtDistributionFactor"));
    // The negative factor shows with its sign and is still -0.5 after Enter.
    QCOMPARE(factor->text(), QStringLiteral("-0.5"));
    factor->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(factor, Qt::Key_Return);
    QCOMPARE(f.model.distributionFactor, -0.5f);
  }
};

}  // namespace tev::gui

// QTEST_MAIN creates the application that the widgets need.
QTEST_MAIN(tev::gui::FieldTrustTest)
#include "field_trust_test.moc"
