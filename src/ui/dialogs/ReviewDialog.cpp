#include "dialogs/ReviewDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "rules/GameReview.h"
#include "table/Words.h"

namespace tarvik::ui {

namespace {

// The copy and close buttons have letters of their own: two buttons on one letter only
// take turns at the focus.

constexpr const char* kRed = "#c00000";
constexpr const char* kSwapBackground = "#ffe38a";

// Escaped text with the red suits' cards in red.
QString Coloured(const QString& text) {
  static const QRegularExpression redCard(QStringLiteral("(\\S*[♥♦])"));
  QString html = text.toHtmlEscaped();
  html.replace(redCard, QStringLiteral("<span style=\"color:%1\">\\1</span>").arg(kRed));
  return html;
}

struct Collector : ReviewSink {
  QString plain, html, summary;
  void Line(const ReviewLine& line) override {
    const QString text = QString::fromUtf8(line.text);
    const QString c = Coloured(text);
    switch (line.kind) {
      case ReviewLineKind::Heading:
        plain += text + QLatin1Char('\n');
        html += QStringLiteral("<h3>%1</h3>").arg(c);
        break;
      case ReviewLineKind::Bout:
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin-top:8px; margin-bottom:0\"><b>%1</b></p>").arg(c);
        break;
      case ReviewLineKind::Move:
        plain += QStringLiteral("  ") + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0 0 0 16px\">%1</p>").arg(c);
        break;
      case ReviewLineKind::Swap:
        plain += QStringLiteral("  ! ") + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0 0 0 16px; background-color:%1\"><b>%2</b></p>")
                    .arg(kSwapBackground, c);
        break;
      case ReviewLineKind::Result:
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b></p>").arg(c);
        break;
      case ReviewLineKind::Summary:
        summary = text;
        plain += QLatin1Char('\n') + text + QLatin1Char('\n');
        break;
      case ReviewLineKind::Note:
        plain += text + QLatin1Char('\n');
        html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(c);
        break;
    }
  }
};

}  // namespace

QString ReviewDialog::Title(int language) { return Tr(language, TextId::ReviewWindow_Title); }

ReviewDialog::ReviewDialog(const GameLog& log, int language, QWidget* parent) : QDialog(parent) {
  Build([&](ReviewSink& sink) { BuildReview(log, language, sink); }, log.Empty(), language);
}

ReviewDialog::ReviewDialog(const std::function<void(ReviewSink&)>& tell, bool empty, int language,
                           QWidget* parent)
    : QDialog(parent) {
  Build(tell, empty, language);
}

void ReviewDialog::Build(const std::function<void(ReviewSink&)>& tell, bool empty, int language) {
  setWindowTitle(Title(language));
  setModal(true);
  resize(520, 460);

  Collector lines;
  tell(lines);
  plain_ = lines.plain;
  html_ = lines.html;

  SummaryLabel = new QLabel(this);
  SummaryLabel->setWordWrap(true);
  SummaryLabel->setTextFormat(Qt::RichText);
  SummaryLabel->setText(empty ? Tr(language, TextId::ReviewWindow_NoGame).toHtmlEscaped()
                              : QStringLiteral("<b>%1</b>").arg(Coloured(lines.summary)));
  SummaryLabel->setAccessibleName(lines.summary.isEmpty() ? Tr(language, TextId::ReviewWindow_NoGame) : lines.summary);

  Lines = new QTextBrowser(this);
  Lines->setReadOnly(true);
  Lines->setOpenLinks(false);
  Lines->setHtml(html_);
  Lines->setAccessibleName(Title(language));

  CopyButton = new QPushButton(Tr(language, TextId::ReviewWindow_Copy), this);
  CopyButton->setEnabled(!empty);
  CloseButton = new QPushButton(Tr(language, TextId::ReviewWindow_Close), this);
  CloseButton->setDefault(true);
  connect(CopyButton, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(plain_); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CopyButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SummaryLabel);
  layout->addWidget(Lines, 1);
  layout->addLayout(buttons);
}

}  // namespace tarvik::ui
