/*
 * Tests the help system against the real pages under docs/help. HelpContents searches a list of
 * candidate folders, and its show() either opens a HelpWindow, or brings its existing one back to
 * the contents page, or reports through the prompter where it looked when no folder has the pages.
 * The windows are driven through their QTextBrowser, their named actions and keyboard shortcuts,
 * and the find field. linksOf gathers every anchor of the shown page, so that every page reachable
 * from the contents can be loaded in turn.
 */
#include "gui/common/help_window.h"

#include <QAction>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include "core/files/help_location.h"
#include "scripted_prompter.h"

namespace tev::gui {

namespace {

const QString kHelpDir = QStringLiteral(TEV_SOURCE_DIR "/docs/help");

// The links of the page the browser shows, resolved against it.
QList<QUrl> linksOf(const QTextBrowser& browser) {
  QList<QUrl> links;
  // Anchors are character formats on text fragments, so every fragment of every block is
  // inspected.
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        // Relative hrefs are resolved against the page shown now, so that they still load after
        // the browser has moved to another page.
        const QUrl link = browser.source().resolved(QUrl(format.anchorHref()));
        // A page linked more than once is kept once.
        if (!links.contains(link)) {
          links << link;
        }
      }
    }
  }
  return links;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensAtTheContentsAndReachesEveryPageFromThere() {
    ScriptedPrompter prompter;
    // The first candidate folder does not exist, so the window opening at all shows that a missing
    // folder is passed over for the next one.
    HelpContents help(prompter, {QStringLiteral("/nonexistent/help"), kHelpDir}, nullptr);
    help.show();
    HelpWindow* window = help.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QTextBrowser* browser = window->browser();
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    QCOMPARE(window->windowTitle(), QStringLiteral("TEV Help - Contents"));

    const QList<QUrl> links = linksOf(*browser);
    // Requiring at least 20 links catches a contents page that has lost its links, which would
    // make the loop check nothing.
    QVERIFY(links.size() >= 20);
    for (const QUrl& link : links) {
      browser->setSource(link);
      QVERIFY2(!browser->documentTitle().isEmpty(), qPrintable(link.toString()));
      QVERIFY2(!browser->toPlainText().trimmed().isEmpty(), qPrintable(link.toString()));
    }
    delete window;
  }

  void backForwardAndContentsFollowTheHistory() {
    HelpWindow window(kHelpDir);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTextBrowser* browser = window.browser();
    auto* back = window.findChild<QAction*>(QStringLiteral("backAction"));
    auto* forward = window.findChild<QAction*>(QStringLiteral("forwardAction"));
    // At the start the history holds only the contents page, so Back is disabled.
    QVERIFY(!back->isEnabled());

    browser->setSource(QUrl(QStringLiteral("tolva.html")));
    QCOMPARE(window.windowTitle(), QStringLiteral("TEV Help - Working with Tolva"));
    QVERIFY(back->isEnabled());
    // Alt+Left goes back, Alt+Right goes forward and Alt+Home returns to the contents.
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(forward->isEnabled());
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser->source().fileName(), QStringLiteral("tolva.html"));
    QTest::keyClick(&window, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
  }

  void findSelectsTheNextMatchAndWrapsAround() {
    HelpWindow window(kHelpDir);
    window.findChild<QLineEdit*>(QStringLiteral("findField"))->setText(QStringLiteral("tolva"));
    window.findNext();
    // The selection is lowered before the compare, so a match written "Tolva" also counts.
    QCOMPARE(window.browser()->textCursor().selectedText().toLower(), QStringLiteral("tolva"));
    const int first = window.browser()->textCursor().position();
    int wrapped = -1;
    // At most 20 more searches are made; reaching the first match's position again means the
    // search wrapped, and the limit ends the loop if it never does.
    for (int i = 0; i < 20 && wrapped != first; ++i) {
      window.findNext();
      wrapped = window.browser()->textCursor().position();
    }
    QCOMPARE(wrapped, first);
  }

  void showingAgainBringsTheSameWindowBackToTheContents() {
    ScriptedPrompter prompter;
    HelpContents help(prompter, {kHelpDir}, nullptr);
    help.show();
    HelpWindow* window = help.window();
    window->browser()->setSource(QUrl(QStringLiteral("units.html")));
    help.show();
    QCOMPARE(help.window(), window);
    QCOMPARE(window->browser()->source().fileName(), QStringLiteral("index.html"));
    window->close();  // the window deletes itself; the next show opens a new one
    // Delivering the DeferredDelete events runs the deletion that close queued, so the check below
    // can see HelpContents drop its pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help.window());
    help.show();
    QVERIFY(help.window());
    delete help.window();
  }

  void missingPagesAreReportedWithWhereTheProgramLooked() {
    ScriptedPrompter prompter;
    const QStringList candidates{QStringLiteral("/nonexistent/a/help"),
                                 QStringLiteral("/nonexistent/share/tev/help")};
    HelpContents help(prompter, candidates, nullptr);
    help.show();
    QVERIFY(!help.window());
    // The expected text comes from helpMissingMessage with the same folders in the same order, so
    // the test follows its wording.
    QCOMPARE(prompter.messages, QStringList{QString::fromStdString(helpMissingMessage(
                                    {"/nonexistent/a/help", "/nonexistent/share/tev/help"}))});
  }
};

}  // namespace tev::gui

QTEST_MAIN(tev::gui::HelpWindowTest)
#include "help_window_test.moc"
