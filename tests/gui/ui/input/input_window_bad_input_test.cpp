#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "core/input/counts.h"
#include "core/input/value_fields.h"
#include "robustness_fixture.h"

namespace tev::gui {

namespace {

using test::openEveryTable;

struct FieldPlace {
  const char* name;
  InputTab tab;
  ValueField field;
};

const FieldPlace kValueFields[] = {
    {"txtStructureId", InputTab::Project, ValueField::StructureId},
    {"txtDescription", InputTab::Project, ValueField::Description},
    {"txtNotes", InputTab::Project, ValueField::Notes},
    {"txtModulus", InputTab::Sections, ValueField::Modulus},
    {"txtTruckSeriesName", InputTab::Trucks, ValueField::TruckSeriesName},
    {"txtDistributionFactor", InputTab::Trucks, ValueField::DistributionFactor},
    {"txtTruckName", InputTab::Trucks, ValueField::TruckName},
};

struct TablePlace {
  const char* grid;
  const char* count;
  InputTab tab;
  InputTable table;
};

const TablePlace kTables[] = {
    {"fgrdSupport", "txtNumSupports", InputTab::Supports, InputTable::Supports},
    {"fgrdSection", "txtNumSections", InputTab::Sections, InputTable::Sections},
    {"fgrdHinge", "txtNumHinges", InputTab::Hinges, InputTable::Hinges},
    {"fgrdPointLoad", "txtNumPointLoads", InputTab::PointLoads, InputTable::PointLoads},
    {"fgrdDistLoad", "txtNumDistLoads", InputTab::DistLoads, InputTable::DistLoads},
    {"fgrdTruckLoad", "txtNumAxles", InputTab::Trucks, InputTable::TruckAxles},
};

QString everyLatin1Character() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) {
    bytes += static_cast<char>(b);
  }
  return QString::fromLatin1(bytes);
}

// Halves of surrogate pairs standing alone, two low halves in a row, a high half at the end.
QString halvesOfUtf16Pairs() {
  QString text = QStringLiteral("a");
  for (char16_t unit : {u'\xD800', u'b', u'\xDFFF', u'\xDC00', u'c', u'\xD83C'}) {
    text += QChar(unit);
  }
  return text;
}

// Direction marks and overrides, a joined emoji, Unicode line breaks, a byte-order mark and
// full-width quotes and digits around a plain number.
QString marksAndEmoji() {
  return QString::fromUtf8(
      "\u200F12.5\u200E \u202Eevil\u202C \U0001F309\U0001F469\u200D\U0001F527 "
      "\u2028\u2029\u0085\uFEFF \uFF02\uFF11\uFF12\uFF02");
}

// What a text field or a description keeps of a paste: every character but the double quote and
// the control characters, line breaks among them; a half of a UTF-16 pair is stored as "?".
std::string keptAsText(const QString& pasted) {
  QString kept;
  for (QChar c : pasted) {
    if (c != QLatin1Char('"') && c.unicode() >= 0x20 && c.unicode() != 0x7f) {
      kept += c;
    }
  }
  return kept.toStdString();
}

void paste(QLineEdit* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// After a number was pasted and committed: a number beyond single precision is refused with one
// message, leaving the model as it was; any other commits without a message.
void checkNumberCommit(const test::InputWindowFixture& f, const BeamModel& before,
                       qsizetype messagesBefore, bool tooLarge, const char* where) {
  if (tooLarge) {
    QVERIFY2(f.prompter.messages.size() == messagesBefore + 1, where);
    QVERIFY2(f.prompter.messages.back().contains(QStringLiteral("is too large")), where);
    QVERIFY2(f.model == before, where);
  } else {
    QVERIFY2(f.prompter.messages.size() == messagesBefore, where);
  }
}

void pasteIntoValueFields(test::InputWindowFixture& f, const QString& pasted, bool tooLarge) {
  for (const FieldPlace& place : kValueFields) {
    f.form->showTab(place.tab);
    auto* field = f.form->findChild<QLineEdit*>(QString::fromLatin1(place.name));
    field->setFocus(Qt::OtherFocusReason);
    const BeamModel before = f.model;
    const qsizetype messages = f.prompter.messages.size();
    paste(field, pasted);
    QTest::keyClick(field, Qt::Key_Return);
    test::checkModelLimits(f.model, QString::fromLatin1(place.name));
    if (valueFieldFilter(place.field) == CharFilter::Text) {
      QCOMPARE(valueFieldText(f.model, place.field, 1), keptAsText(pasted));
    } else {
      checkNumberCommit(f, before, messages, tooLarge, place.name);
    }
  }
}

// The reference line is no part of the model, but a number it cannot hold is refused as well.
void pasteIntoRefLine(test::InputWindowFixture& f, const QString& pasted, bool tooLarge) {
  auto* refLine = f.form->findChild<QLineEdit*>(QStringLiteral("txtRefLine"));
  const float refLinePos = f.form->context().refLinePos();
  const qsizetype messages = f.prompter.messages.size();
  refLine->setFocus(Qt::OtherFocusReason);
  paste(refLine, pasted);
  QTest::keyClick(refLine, Qt::Key_Return);
  QVERIFY(std::isfinite(f.form->context().refLinePos()));
  checkNumberCommit(f, f.model, messages, tooLarge, "txtRefLine");
  if (tooLarge) {
    QCOMPARE(f.form->context().refLinePos(), refLinePos);
  }
}

// What is no legal increment is refused with the message, and the dialog stays for another.
void pasteIntoIncrement(test::InputWindowFixture& f, const QString& pasted) {
  const RunSettings before = f.run;
  bool shown = false;
  f.prompter.dialogActs.enqueue([&f, &pasted, &shown](QDialog& dialog) {
    shown = true;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("txtIncrement"));
    field->setFocus(Qt::OtherFocusReason);
    paste(field, pasted);
    f.prompter.messages.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdContinue"))->click();
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].startsWith(QStringLiteral("Smallest legal increment")));
    QVERIFY(dialog.isVisible());
    dialog.reject();
  });
  f.trigger("mnuRun");
  QVERIFY(shown);
  QVERIFY(f.run == before);
}

void pasteIntoCells(test::InputWindowFixture& f, const QString& pasted, bool tooLarge) {
  for (const TablePlace& place : kTables) {
    f.form->showTab(place.tab);
    auto* grid = f.form->findChild<InputGrid*>(QString::fromLatin1(place.grid));
    const int row = grid->rowCount();
    for (int column = 1; column <= grid->columnCount(); ++column) {
      const QByteArray where = QByteArray(place.grid) + " column " + QByteArray::number(column);
      grid->setFocus(Qt::OtherFocusReason);
      grid->setCurrentItemCell(row, column);
      const BeamModel before = f.model;
      const QString shownBefore = grid->cellText(row, column);
      const qsizetype messages = f.prompter.messages.size();
      QTest::keyClick(grid, Qt::Key_F2);
      QVERIFY2(grid->isEditing(), where);
      paste(grid->editBox(), pasted);
      QTest::keyClick(grid->editBox(), Qt::Key_Return);
      test::checkModelLimits(f.model, QString::fromLatin1(where));
      if (columnSpec(place.table, column).kind == ColumnKind::Description) {
        QCOMPARE(tev::cellText(f.model, place.table, 1, row, column), keptAsText(pasted));
        QCOMPARE(grid->cellText(row, column), QString::fromStdString(keptAsText(pasted)));
      } else {
        checkNumberCommit(f, before, messages, tooLarge, where.constData());
        if (tooLarge) {
          QCOMPARE(grid->cellText(row, column), shownBefore);
        }
      }
    }
  }
}

}  // namespace

// Pasted and typed text that no engineer means to enter: every field, cell and count field takes
// it without harm, keeps the model within its limits and says what it refused.
class InputWindowBadInputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pastesIntoEveryFieldAndCell_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("tooLarge");  // as a number, beyond single precision
    // Blanks are skipped in a number, wherever they stand.
    QTest::newRow("100 000 digits and blanks")
        << QStringLiteral("1234567890 ").repeated(9091) << true;
    QTest::newRow("every Latin-1 character") << everyLatin1Character() << false;
    QTest::newRow("halves of UTF-16 pairs") << halvesOfUtf16Pairs() << false;
    QTest::newRow("marks, line separators and emoji") << marksAndEmoji() << false;
  }

  void pastesIntoEveryFieldAndCell() {
    QFETCH(QString, pasted);
    QFETCH(bool, tooLarge);
    test::InputWindowFixture f;
    openEveryTable(f);
    // First, while the project can still run.
    pasteIntoIncrement(f, pasted);
    pasteIntoValueFields(f, pasted, tooLarge);
    pasteIntoRefLine(f, pasted, tooLarge);
    pasteIntoCells(f, pasted, tooLarge);
    test::checkWindowAnswers(f, QStringLiteral("after the pastes"));
  }

  void aLongTextOutlivesTheFieldsThatShowIt() {
    // Longer than a line edit holds unless told otherwise.
    const std::string longText(40000, 'n');
    test::InputWindowFixture f;
    const QByteArray text = QByteArray::fromStdString(longText);
    const QByteArray file = "\"TEV3.3\"\r\n\"" + text + "\"\r\n\"\"\r\n\"\"\r\n" +
                            "2,1,0,0,0,29000,#FALSE#,0,#FALSE#,0\r\n\"" + text +
                            "\",0\r\n\"\",60\r\n\"\",60,900,0,0,\"\"\r\n";
    QVERIFY(f.form->openProject(f.writeFile(QStringLiteral("long.dat"), file)));
    QVERIFY(showActive(*f.form));
    QCOMPARE(f.model.structureId, longText);
    QCOMPARE(f.model.supportDesc[1], longText);

    // The field stores what it shows when Enter is pressed; the cell edit starts from its text.
    f.form->showTab(InputTab::Project);
    auto* structureId = f.form->findChild<QLineEdit*>(QStringLiteral("txtStructureId"));
    structureId->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(structureId, Qt::Key_Return);
    f.form->showTab(InputTab::Supports);
    auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSupport"));
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentItemCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(grid->isEditing());
    QTest::keyClick(grid->editBox(), Qt::Key_Return);

    QCOMPARE(f.model.structureId, longText);
    QCOMPARE(f.model.supportDesc[1], longText);
  }

  void aUnitSwitchBeyondSinglePrecisionIsRefused() {
    test::InputWindowFixture f;
    openEveryTable(f);
    auto* grid = f.form->findChild<InputGrid*>(QStringLiteral("fgrdSection"));
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentItemCell(1, 3);
    QTest::keyClick(grid, '1');
    QTest::keyClicks(grid->editBox(), QStringLiteral("e33"));
    QTest::keyClick(grid->editBox(), Qt::Key_Return);
    QCOMPARE(f.model.sectionInertia[1], 1e33f);  // inch^4: beyond single precision in mm^4
    const BeamModel before = f.model;
    f.trigger("mnuMetric");
    QVERIFY(f.prompter.dialogs.isEmpty());  // no loading-units dialog
    QCOMPARE(f.prompter.messages, QStringList{QStringLiteral(
                                      "The moment of inertia of section 1 is too large once "
                                      "converted to metric units. The units stay as they were.")});
    QVERIFY(f.model == before);
    QVERIFY(f.form->findChild<QAction*>(QStringLiteral("mnuEnglish"))->isChecked());
    QVERIFY(!f.form->findChild<QAction*>(QStringLiteral("mnuMetric"))->isChecked());
  }

  void badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
      everyByte += static_cast<char>(b);
    }
    QTest::newRow("every byte") << everyByte;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a tag and 100 000 characters")
        << "\"TEV3.3\"\r\n\"" + QByteArray(100000, 'x') + "\"\r\n";
    // Each count is beyond its list whichever reader takes the file.
    QTest::newRow("a project of 32768 supports") << QByteArray(
        "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n32768,1,0,0,0,1,#FALSE#,0,#FALSE#,0\r\n");
    QTest::newRow("a truck of 65538 axles")
        << QByteArray("\"TEV3.3\"\r\n#FALSE#\r\n\"T\",65538\r\n0,1\r\n");
    QTest::newRow("a series of -1 trucks") << QByteArray("\"TEV3.3\"\r\n#FALSE#\r\n\"S\",-1\r\n");
  }

  // Whatever a project, truck or series file holds, a file that cannot be read is refused with
  // one message and the project, its title and the active truck stay as they were.
  void badFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    test::InputWindowFixture f;
    openEveryTable(f);
    const QString path = f.writeFile(QStringLiteral("bad"), bytes);
    const BeamModel before = f.model;
    const QString title = f.form->windowTitle();
    const int activeTruck = f.form->context().activeTruck();
    f.form->showTab(InputTab::Trucks);
    const std::function<void()> commands[] = {
        [&f] { f.trigger("menu_open"); },
        [&f] { f.form->findChild<QPushButton*>(QStringLiteral("cmdGetTruck"))->click(); },
        [&f] { f.form->findChild<QPushButton*>(QStringLiteral("cmdGetTruckSeries"))->click(); },
    };
    for (const auto& command : commands) {
      // A file that is a folder cannot be read either.
      for (const QString& file : {path, f.filesDir.path()}) {
        f.prompter.messages.clear();
        f.prompter.openPaths << file;
        command();
        QVERIFY(f.prompter.openPaths.isEmpty());
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.model == before);
        QCOMPARE(f.form->windowTitle(), title);
        QCOMPARE(f.form->context().activeTruck(), activeTruck);
      }
    }
    QVERIFY(f.prompter.questions.isEmpty());
    test::checkWindowAnswers(f, QStringLiteral("after the bad files"));
  }

  void refusesCountsBeyondTheirLimits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("32768") << QStringLiteral("32768") << false;
    QTest::newRow("65538, which is 2 in 16 bits") << QStringLiteral("65538") << false;
    QTest::newRow("4294967298, which is 2 in 32 bits") << QStringLiteral("4294967298") << false;
    QTest::newRow("-40000: the minus is refused, 40000 too") << QStringLiteral("-40000") << false;
    QTest::newRow("a minus sign and 32768") << QStringLiteral("\u221232768") << true;
    QTest::newRow("100 000 digits") << QString(100000, QLatin1Char('9')) << true;
    QTest::newRow("every Latin-1 character") << everyLatin1Character() << true;
  }

  void refusesCountsBeyondTheirLimits() {
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    test::InputWindowFixture f;
    openEveryTable(f);
    struct CountPlace {
      const char* name;
      InputTab tab;
      std::string message;
    };
    std::vector<CountPlace> places;
    for (const TablePlace& place : kTables) {
      places.push_back({place.count, place.tab, countLimitMessage(place.table)});
    }
    places.push_back(
        {"txtNumTrucks", InputTab::Trucks, "The maximum number of Trucks in Series is 40"});

    for (const CountPlace& place : places) {
      f.form->showTab(place.tab);
      auto* field = f.form->findChild<QLineEdit*>(QString::fromLatin1(place.name));
      field->setFocus(Qt::OtherFocusReason);
      const QString shown = field->text();
      const BeamModel before = f.model;
      f.prompter.messages.clear();
      if (pasted) {
        paste(field, text);
      } else {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
      }
      QTest::keyClick(field, Qt::Key_Return);
      QCOMPARE(f.prompter.messages, QStringList{QString::fromStdString(place.message)});
      QVERIFY2(f.model == before, place.name);
      QCOMPARE(field->text(), shown);
      QVERIFY2(field->hasFocus(), place.name);
    }
    test::checkWindowAnswers(f, QStringLiteral("after the counts"));
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::InputWindowBadInputTest)
#include "input_window_bad_input_test.moc"
