#include "HelpTexts.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace sekvar::helpText {

namespace {

struct HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpText)
};


}  // namespace

QList<KeyHelp> deviceKeys()
{
    return {
        {keyText(Qt::Key_Tab) + QStringLiteral(", ") + keyText(Qt::SHIFT | Qt::Key_Tab),
         HelpText::tr("Następna, poprzednia kontrolka okna urządzenia")},
        {keyText(Qt::Key_Space) + QStringLiteral(", ") + keyText(Qt::Key_Return) + QStringLiteral(", ")
             + keyText(Qt::Key_Enter),
         HelpText::tr("Naciska przycisk lub klawisz panelu, na którym jest fokus")},
    };
}

QString keysHtml(const QList<KeyGroup>& groups)
{
    QString html;
    for (const KeyGroup& group : groups) {
        html +=
            QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(group.title.toHtmlEscaped());
        for (const KeyHelp& key : group.keys)
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(key.keys.toHtmlEscaped(), key.does.toHtmlEscaped());
        html += QStringLiteral("</table>");
    }
    return html;
}

QString guideHtml()
{
    return HelpText::tr(
               "<h3>Stanowisko instruktora</h3>"
               "<p>Stanowisko steruje czasem symulacji (menu <b>Czas</b>, klawisze w <b>Pomoc → Klawisze</b>) "
               "i pokazuje, dlaczego automat działa tak, jak działa.</p>"
               "<ul>"
               "<li><b>Dziennik zdarzeń</b>: zdarzenia przebiegu; zaznaczone działanie reguły pokazuje jej warunek "
               "i dziewięć wejść.</li>"
               "<li><b>Stan automatu</b>: liczniki zwłok, tryb i opcje, nastawy, zasilanie sekcji i następne "
               "przełączenie.</li>"
               "<li><b>Zakłócenia zasilania</b>: zanik, powrót, zapad lub migotanie napięcia w wybranej albo "
               "losowej chwili.</li>"
               "<li><b>Wykres czasowy</b> i <b>oś czasu</b>: przebieg sesji; oś czasu pokazuje symulator takim, "
               "jaki był w dowolnym takcie, i pozwala kontynuować od niego.</li>"
               "<li><b>Plik</b>: zapis sesji jako scenariusza i jego odtwarzanie, zapis i wczytanie stanu; "
               "<b>Stany początkowe</b>: gotowe stany.</li>"
               "</ul>"
               "<p>Więcej w podręczniku: <a href=\"readme:the-instructor-station\">stanowisko instruktora</a>, "
               "<a href=\"readme:backtrack-the-time-line\">oś czasu</a>, "
               "<a href=\"readme:recording-and-replay\">nagrywanie i odtwarzanie</a>.</p>")
           + HelpText::tr(
               "<h3>Ćwiczenia</h3>"
               "<ol>"
               "<li>Wybierz ćwiczenie w menu <b>Ćwiczenia</b> albo otwórz plik ćwiczenia. Ćwiczenie wczytuje swój "
               "stan, planuje swoje zakłócenia i czeka z zamrożonym czasem; <b>Rozpocznij</b> (F5) pyta o ucznia "
               "i uruchamia czas.</li>"
               "<li>Panel <b>Ćwiczenie</b> pokazuje polecenie, czas i punkty. W ćwiczeniu z działaniem obsługuj "
               "okno urządzenia; w ćwiczeniu z przewidywaniem czas staje i pada pytanie: który wyłącznik, która "
               "reguła albo za ile milisekund.</li>"
               "<li><b>Podpowiedź</b> kosztuje punkty; naruszenie ograniczenia jest zgłaszane od razu.</li>"
               "<li>Na końcu panel pokazuje ocenę: wynik, naruszenia, odpowiedzi i wykres; można ją zapisać jako "
               "PDF lub HTML.</li>"
               "</ol>"
               "<p>Więcej w podręczniku: <a href=\"readme:exercises\">ćwiczenia</a>, "
               "<a href=\"readme:built-in-exercises\">ćwiczenia wbudowane</a>.</p>");
}

}  // namespace sekvar::helpText
