#include "gui/common/about_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <ctime>

#include "core/model/limits.h"
#include "core/output/run_stamp.h"
#include "core/text/version_text.h"

namespace tev::gui {

namespace {

QString dateText(const QDate& date) {
  std::tm when{};
  when.tm_year = date.year() - 1900;
  when.tm_mon = date.month() - 1;
  when.tm_mday = date.day();
  return QString::fromStdString(runDateText(when));
}

QLabel* label(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setTextFormat(Qt::PlainText);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

AboutDialog::AboutDialog(const QString& programFile, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutDialog"));
  setWindowTitle(QStringLiteral("About TEV"));

  QLabel* version = label(QString::fromStdString(versionHeading()), "versionLabel", this);
  QFont bold = version->font();
  bold.setBold(true);
  if (bold.pointSizeF() > 0) {
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
  }
  version->setFont(bold);

  const QFileInfo file(programFile);
  QLabel* date = label(
      file.exists() ? QStringLiteral("Program file date: ") + dateText(file.lastModified().date())
                    : QString(),
      "dateLabel", this);
  QLabel* purpose = label(QStringLiteral("Elastic analysis of straight continuous beams under "
                                         "fixed loads and moving design trucks."),
                          "purposeLabel", this);
  purpose->setWordWrap(true);
  QLabel* support = label(QStringLiteral("Support: %1   %2")
                              .arg(QLatin1String(kSupportEmail), QLatin1String(kSupportWebAddress)),
                          "supportLabel", this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(layout->spacing() * 2);
  layout->addWidget(version);
  layout->addWidget(date);
  layout->addWidget(purpose);
  layout->addWidget(support);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

void showAboutWindow(Prompter& prompter, QWidget* parent) {
  AboutDialog dialog(QCoreApplication::applicationFilePath(), parent);
  prompter.showDialog(dialog);
}

}  // namespace tev::gui
