#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <vector>

namespace korvel::test {

// The labels shown under `racine` whose text does not fit the box the layout
// gave them: cut on the right, or a wrapped line below the bottom.
inline std::vector<QString> textes_coupes(const QWidget& racine) {
    std::vector<QString> coupes;
    for (const QLabel* l : racine.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&racine) || l->text().isEmpty()) continue;
        const QRect boite = l->contentsRect();
        const int retour = l->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0;
        const QRect besoin = QFontMetrics(l->font()).boundingRect(
            QRect(0, 0, l->wordWrap() ? boite.width() : 100000, 100000), Qt::AlignLeft | retour, l->text());
        if (besoin.width() > boite.width() || besoin.height() > boite.height())
            coupes.push_back(QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                                 .arg(l->objectName(), l->text())
                                 .arg(besoin.width())
                                 .arg(besoin.height())
                                 .arg(boite.width())
                                 .arg(boite.height()));
    }
    return coupes;
}

}  // namespace korvel::test
