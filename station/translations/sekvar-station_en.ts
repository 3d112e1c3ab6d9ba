<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>HelpText</name>
    <message>
        <source>Następna, poprzednia kontrolka okna urządzenia</source>
        <translation>Next, previous control of the device window</translation>
    </message>
    <message>
        <source>Naciska przycisk lub klawisz panelu, na którym jest fokus</source>
        <translation>Presses the focused button or front-panel key</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Stanowisko instruktora&lt;/h3&gt;&lt;p&gt;Stanowisko steruje czasem symulacji (menu &lt;b&gt;Czas&lt;/b&gt;, klawisze w &lt;b&gt;Pomoc → Klawisze&lt;/b&gt;) i pokazuje, dlaczego automat działa tak, jak działa.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Dziennik zdarzeń&lt;/b&gt;: zdarzenia przebiegu; zaznaczone działanie reguły pokazuje jej warunek i dziewięć wejść.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stan automatu&lt;/b&gt;: liczniki zwłok, tryb i opcje, nastawy, zasilanie sekcji i następne przełączenie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Zakłócenia zasilania&lt;/b&gt;: zanik, powrót, zapad lub migotanie napięcia w wybranej albo losowej chwili.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wykres czasowy&lt;/b&gt; i &lt;b&gt;oś czasu&lt;/b&gt;: przebieg sesji; oś czasu pokazuje symulator takim, jaki był w dowolnym takcie, i pozwala kontynuować od niego.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plik&lt;/b&gt;: zapis sesji jako scenariusza i jego odtwarzanie, zapis i wczytanie stanu; &lt;b&gt;Stany początkowe&lt;/b&gt;: gotowe stany.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Więcej w podręczniku: &lt;a href=&quot;readme:the-instructor-station&quot;&gt;stanowisko instruktora&lt;/a&gt;, &lt;a href=&quot;readme:backtrack-the-time-line&quot;&gt;oś czasu&lt;/a&gt;, &lt;a href=&quot;readme:recording-and-replay&quot;&gt;nagrywanie i odtwarzanie&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Instructor station&lt;/h3&gt;&lt;p&gt;The station paces the simulation&apos;s time (menu &lt;b&gt;Time&lt;/b&gt;, keys in &lt;b&gt;Help → Keys&lt;/b&gt;) and shows why the automat does what it does.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Event log&lt;/b&gt;: the run&apos;s events; a rule&apos;s action, selected, shows its condition and its nine inputs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Automat state&lt;/b&gt;: the delay counters, the mode and options, the settings, the sections&apos; feeds and the next switching.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Supply faults&lt;/b&gt;: a loss, return, dip or flicker of a supply at a chosen or a random time.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Timing diagram&lt;/b&gt; and &lt;b&gt;timeline&lt;/b&gt;: the session&apos;s run; the timeline shows the simulator as it was at any tick and goes on from there.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File&lt;/b&gt;: saving the session as a scenario and replaying one, saving and loading a state; &lt;b&gt;Initial conditions&lt;/b&gt;: ready states.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;More in the manual: &lt;a href=&quot;readme:the-instructor-station&quot;&gt;the instructor station&lt;/a&gt;, &lt;a href=&quot;readme:backtrack-the-time-line&quot;&gt;the timeline&lt;/a&gt;, &lt;a href=&quot;readme:recording-and-replay&quot;&gt;recording and replay&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ćwiczenia&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Wybierz ćwiczenie w menu &lt;b&gt;Ćwiczenia&lt;/b&gt; albo otwórz plik ćwiczenia. Ćwiczenie wczytuje swój stan, planuje swoje zakłócenia i czeka z zamrożonym czasem; &lt;b&gt;Rozpocznij&lt;/b&gt; (F5) pyta o ucznia i uruchamia czas.&lt;/li&gt;&lt;li&gt;Panel &lt;b&gt;Ćwiczenie&lt;/b&gt; pokazuje polecenie, czas i punkty. W ćwiczeniu z działaniem obsługuj okno urządzenia; w ćwiczeniu z przewidywaniem czas staje i pada pytanie: który wyłącznik, która reguła albo za ile milisekund.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Podpowiedź&lt;/b&gt; kosztuje punkty; naruszenie ograniczenia jest zgłaszane od razu.&lt;/li&gt;&lt;li&gt;Na końcu panel pokazuje ocenę: wynik, naruszenia, odpowiedzi i wykres; można ją zapisać jako PDF lub HTML.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Więcej w podręczniku: &lt;a href=&quot;readme:exercises&quot;&gt;ćwiczenia&lt;/a&gt;, &lt;a href=&quot;readme:built-in-exercises&quot;&gt;ćwiczenia wbudowane&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Exercises&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose an exercise in the menu &lt;b&gt;Exercises&lt;/b&gt; or open an exercise file. The exercise loads its state, schedules its faults and waits with time frozen; &lt;b&gt;Begin&lt;/b&gt; (F5) asks for the trainee and lets time run.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;Exercise&lt;/b&gt; panel shows the instruction, the time and the score. In an exercise that asks you to act, operate the device window; in one that asks you to predict, time stops and a question is asked: which breaker, which rule, or in how many milliseconds.&lt;/li&gt;&lt;li&gt;A &lt;b&gt;Hint&lt;/b&gt; costs points; a breached limit is reported at once.&lt;/li&gt;&lt;li&gt;At the end the panel shows the review: the score, the breaches, the answers and the diagram; it can be saved as PDF or HTML.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;More in the manual: &lt;a href=&quot;readme:exercises&quot;&gt;exercises&lt;/a&gt;, &lt;a href=&quot;readme:built-in-exercises&quot;&gt;built-in exercises&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyHelpText</name>
    <message>
        <source>Strzałka w lewo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Strzałka w prawo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Strzałka w górę</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Strzałka w dół</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>StationText</name>
    <message>
        <source>zostało %1 ms</source>
        <translation>%1 ms left</translation>
    </message>
    <message>
        <source>osiągnięty</source>
        <translation>reached</translation>
    </message>
    <message>
        <source>%1 %2/%3, %4</source>
        <translation>%1 %2/%3, %4</translation>
    </message>
    <message>
        <source>zanik</source>
        <translation>loss</translation>
    </message>
    <message>
        <source>powrót</source>
        <translation>return</translation>
    </message>
    <message>
        <source>%1 bez zwłoki, w następnym takcie</source>
        <translation>%1 without delay, at the next tick</translation>
    </message>
    <message>
        <source>%1 bez zwłoki, osiągnięty</source>
        <translation>%1 without delay, reached</translation>
    </message>
    <message>
        <source>Scenariusz (*.txt *.in)</source>
        <translation>Scenario (*.txt *.in)</translation>
    </message>
</context>
<context>
    <name>sekvar::BacktrackBar</name>
    <message>
        <source>Cofanie w czasie</source>
        <translation>Backtrack</translation>
    </message>
    <message>
        <source>Przesuń wstecz, aby zobaczyć symulator takim, jaki był w danym takcie</source>
        <translation>Move back to see the simulator as it was at that tick</translation>
    </message>
    <message>
        <source>Pokazany takt</source>
        <translation>Tick shown</translation>
    </message>
    <message>
        <source>Wróć na koniec</source>
        <translation>Back to the end</translation>
    </message>
    <message>
        <source>Kontynuuj stąd</source>
        <translation>Continue from here</translation>
    </message>
    <message>
        <source>Oś czasu:</source>
        <translation>Timeline:</translation>
    </message>
    <message>
        <source>takt %1 z %2 (%3)</source>
        <translation>tick %1 of %2 (%3)</translation>
    </message>
    <message>
        <source>na bieżąco, takt %1</source>
        <translation>live, tick %1</translation>
    </message>
    <message>
        <source>takt wstecz</source>
        <translation>a tick back</translation>
    </message>
    <message>
        <source>takt naprzód</source>
        <translation>a tick on</translation>
    </message>
    <message>
        <source>10 s wstecz</source>
        <translation>10 s back</translation>
    </message>
    <message>
        <source>10 s naprzód</source>
        <translation>10 s on</translation>
    </message>
    <message>
        <source>początek sesji</source>
        <translation>start of the session</translation>
    </message>
    <message>
        <source>koniec sesji, na bieżąco</source>
        <translation>end of the session, live</translation>
    </message>
</context>
<context>
    <name>sekvar::ClassResultsDialog</name>
    <message>
        <source>Wyniki grupy</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Wyniki: uczniowie i ćwiczenia</source>
        <translation>Results: trainees and exercises</translation>
    </message>
    <message>
        <source>Najlepszy wynik ucznia w ćwiczeniu; Enter lub kliknięcie otwiera ocenę</source>
        <translation>A trainee&apos;s best score in an exercise; Enter or a click opens the review</translation>
    </message>
    <message>
        <source>Sesje nieocenione</source>
        <translation>Sessions not graded</translation>
    </message>
    <message>
        <source>Sesje &amp;nieocenione:</source>
        <translation>Sessions &amp;not graded:</translation>
    </message>
    <message>
        <source>&amp;Uczniowie i ćwiczenia:</source>
        <translation>&amp;Trainees and exercises:</translation>
    </message>
    <message>
        <source>&amp;Wybierz folder…</source>
        <translation>&amp;Choose folder…</translation>
    </message>
    <message>
        <source>Folder sesji grupy</source>
        <translation>The class&apos;s session folder</translation>
    </message>
    <message>
        <source>Nie oceniono: %1</source>
        <translation>Not graded: %1</translation>
    </message>
    <message>
        <source>Folder %1: sesje ocenione: %2, nieocenione: %3.</source>
        <translation>Folder %1: sessions graded: %2, not graded: %3.</translation>
    </message>
    <message>
        <source>Ocena: %1</source>
        <translation>Review: %1</translation>
    </message>
    <message>
        <source>Ocena ćwiczenia</source>
        <translation>Exercise review</translation>
    </message>
    <message>
        <source>%1: sesja nie wskazuje ćwiczenia, które da się tu odnaleźć (wbudowanego ani pliku ćwiczenia w tym folderze); oceń ją poleceniem sekvar-trace --exercise</source>
        <translation>%1: the session names no exercise that can be found here (neither a built-in one nor an exercise file in this folder); grade it with sekvar-trace --exercise</translation>
    </message>
</context>
<context>
    <name>sekvar::ClassResultsModel</name>
    <message>
        <source>%1, %2: nie podchodził(a)</source>
        <translation>%1, %2: not attempted</translation>
    </message>
    <message>
        <source>%1 (podejścia: %2)</source>
        <translation>%1 (attempts: %2)</translation>
    </message>
    <message>
        <source>%1, %2: najlepszy wynik %3 z 100, %4, podejścia: %5; Enter otwiera ocenę</source>
        <translation>%1, %2: best score %3 of 100, %4, attempts: %5; Enter opens the review</translation>
    </message>
    <message>
        <source>zaliczone</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>niezaliczone</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>sekvar::EventLogDock</name>
    <message>
        <source>Dziennik zdarzeń</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zapisz dziennik…</source>
        <translation>Save log…</translation>
    </message>
    <message>
        <source>Dziennik i warunek reguły</source>
        <translation>Log and rule condition</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Warunek reguły</source>
        <translation>Rule condition</translation>
    </message>
    <message>
        <source>Reguła</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>Wejścia reguły</source>
        <translation>Rule inputs</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>W chwili reguły</source>
        <translation>At the rule&apos;s tick</translation>
    </message>
    <message>
        <source>Zgodne</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Ten wpis nie jest działaniem reguły: nie ma warunku do pokazania.</source>
        <translation>This entry is not a rule&apos;s action: there is no condition to show.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Zapisz dziennik</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>Nie udało się zapisać dziennika do pliku %1.
%2</source>
        <translation>The log could not be saved to the file %1.
%2</translation>
    </message>
</context>
<context>
    <name>sekvar::ExerciseDock</name>
    <message>
        <source>Który wyłącznik automat przełączy jako następny?</source>
        <translation>Which breaker will the automat switch next?</translation>
    </message>
    <message>
        <source>Która reguła przełączy następny wyłącznik?</source>
        <translation>Which rule will switch the next breaker?</translation>
    </message>
    <message>
        <source>Za ile milisekund automat przełączy następny wyłącznik? (z dokładnością ±%1 ms)</source>
        <translation>In how many milliseconds will the automat switch the next breaker? (within ±%1 ms)</translation>
    </message>
    <message>
        <source>Ćwiczenie</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Postęp ćwiczenia</source>
        <translation>Exercise progress</translation>
    </message>
    <message>
        <source>Przebieg ćwiczenia</source>
        <translation>Exercise events</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>&amp;Odpowiedz</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <source>&amp;Przerwij ćwiczenie</source>
        <translation>&amp;Abandon exercise</translation>
    </message>
    <message>
        <source>Ocena ćwiczenia</source>
        <translation>Exercise review</translation>
    </message>
    <message>
        <source>Zapisz jako &amp;PDF…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Zapisz jako &amp;HTML…</source>
        <translation>Save as &amp;HTML…</translation>
    </message>
    <message>
        <source>&amp;Zamknij ćwiczenie</source>
        <translation>&amp;Close exercise</translation>
    </message>
    <message>
        <source>Czas %1 z %2 · punkty %3 z 100, próg %4</source>
        <translation>Time %1 of %2 · score %3 of 100, pass %4</translation>
    </message>
    <message>
        <source> (−%1 pkt)</source>
        <translation> (−%1 pts)</translation>
    </message>
    <message>
        <source>Po&amp;dpowiedź (−%1 pkt)</source>
        <translation>&amp;Hint (−%1 pts)</translation>
    </message>
    <message>
        <source>Brak podpowiedzi</source>
        <translation>No more hints</translation>
    </message>
    <message>
        <source>Naruszenie</source>
        <translation>Breach</translation>
    </message>
    <message>
        <source>Podpowiedź</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Brak ćwiczenia.</source>
        <translation>No exercise.</translation>
    </message>
    <message>
        <source>Zapisz ocenę jako PDF</source>
        <translation>Save review as PDF</translation>
    </message>
    <message>
        <source>Zapisz ocenę jako HTML</source>
        <translation>Save review as HTML</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Strona HTML (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
    <message>
        <source>Zapisz ocenę</source>
        <translation>Save review</translation>
    </message>
    <message>
        <source>Ocena nie została zapisana.
%1</source>
        <translation>The review was not saved.
%1</translation>
    </message>
    <message>
        <source>Czas stoi, a przyciski i klawisze urządzenia nie działają, dopóki nie odpowiesz.</source>
        <translation>Time stands still, and the device&apos;s buttons and keys do nothing, until you answer.</translation>
    </message>
    <message>
        <source>Za ile milisekund automat przełączy następny wyłącznik? (dokładnie)</source>
        <translation>In how many milliseconds will the automat switch the next breaker? (exactly)</translation>
    </message>
</context>
<context>
    <name>sekvar::ExerciseStartBar</name>
    <message>
        <source>Czas stoi. Przeczytaj polecenie, a gdy będziesz gotów, naciśnij Rozpocznij (F5).</source>
        <translation>Time stands still. Read the instruction and, when you are ready, press Begin (F5).</translation>
    </message>
    <message>
        <source>&amp;Rozpocznij</source>
        <translation>&amp;Begin</translation>
    </message>
    <message>
        <source>Rozpocznij ćwiczenie</source>
        <translation>Begin the exercise</translation>
    </message>
    <message>
        <source>Imię i nazwisko ucznia (można pominąć):</source>
        <translation>Trainee&apos;s name (may be left empty):</translation>
    </message>
    <message>
        <source>Rozpocznij</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uczeń</source>
        <translation>Trainee</translation>
    </message>
</context>
<context>
    <name>sekvar::FaultDock</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Zakłócenia zasilania</source>
        <translation>Supply faults</translation>
    </message>
    <message>
        <source>Zanik</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Powrót</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Zapad</source>
        <translation>Dip</translation>
    </message>
    <message>
        <source>Migotanie</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Rodzaj zakłócenia</source>
        <translation>Kind of fault</translation>
    </message>
    <message>
        <source>Rodzaj:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Zasilanie:</source>
        <translation>Supply:</translation>
    </message>
    <message>
        <source>Za</source>
        <translation>In</translation>
    </message>
    <message>
        <source>W wybranej chwili</source>
        <translation>At a chosen time</translation>
    </message>
    <message>
        <source>Za ile sekund</source>
        <translation>In how many seconds</translation>
    </message>
    <message>
        <source>od teraz</source>
        <translation>from now</translation>
    </message>
    <message>
        <source>Kiedy:</source>
        <translation>When:</translation>
    </message>
    <message>
        <source>Losowo od</source>
        <translation>At random from</translation>
    </message>
    <message>
        <source>W losowej chwili okna</source>
        <translation>At a random time in a window</translation>
    </message>
    <message>
        <source>Początek okna w sekundach od teraz</source>
        <translation>Window start in seconds from now</translation>
    </message>
    <message>
        <source>Koniec okna w sekundach od teraz</source>
        <translation>Window end in seconds from now</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ziarno losowania</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>Ziarno:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Czas zaniku w milisekundach</source>
        <translation>Loss duration in milliseconds</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Czas zaniku:</source>
        <translation>Loss duration:</translation>
    </message>
    <message>
        <source>Liczba zapadów</source>
        <translation>Number of dips</translation>
    </message>
    <message>
        <source>Liczba zapadów:</source>
        <translation>Number of dips:</translation>
    </message>
    <message>
        <source>Okres migotania w milisekundach</source>
        <translation>Flicker period in milliseconds</translation>
    </message>
    <message>
        <source>Okres:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj zakłócenie</source>
        <translation>Add fault</translation>
    </message>
    <message>
        <source>Powód odmowy</source>
        <translation>Reason for refusal</translation>
    </message>
    <message>
        <source>Zakłócenia oczekujące</source>
        <translation>Pending faults</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anuluj wybrane zakłócenie</source>
        <translation>Cancel the selected fault</translation>
    </message>
    <message>
        <source>losowo w %1–%2 s, ziarno %3</source>
        <translation>at random in %1–%2 s, seed %3</translation>
    </message>
    <message>
        <source> — trwa</source>
        <translation> — in progress</translation>
    </message>
    <message>
        <source>takt %1</source>
        <translation>tick %1</translation>
    </message>
    <message>
        <source>Zanik %1, %2</source>
        <translation>Loss of %1, %2</translation>
    </message>
    <message>
        <source>Powrót %1, %2</source>
        <translation>Return of %1, %2</translation>
    </message>
    <message>
        <source>Zapad %1 na %2 ms, %3</source>
        <translation>Dip of %1 for %2 ms, %3</translation>
    </message>
    <message>
        <source>Migotanie %1: %2 × %3 ms co %4 ms, %5</source>
        <translation>Flicker of %1: %2 × %3 ms every %4 ms, %5</translation>
    </message>
    <message>
        <source>Okno losowania jest odwrócone: koniec (%1 s) przed początkiem (%2 s).</source>
        <translation>The random window is reversed: its end (%1 s) comes before its start (%2 s).</translation>
    </message>
</context>
<context>
    <name>sekvar::HelpBrowser</name>
    <message>
        <source>Podręcznik</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Wstecz</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>sekvar::HelpMenu</name>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Podręcznik</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Otwiera podręcznik (README) dołączony do programu</source>
        <translation>Opens the manual (the README) shipped with the program</translation>
    </message>
    <message>
        <source>&amp;Klawisze</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>P&amp;rzewodnik po stanowisku i ćwiczeniach</source>
        <translation>&amp;Guide to the station and the exercises</translation>
    </message>
    <message>
        <source>&amp;O stanowisku</source>
        <translation>&amp;About the station</translation>
    </message>
    <message>
        <source>Okno urządzenia</source>
        <translation>Device window</translation>
    </message>
    <message>
        <source>Czas, w obu oknach</source>
        <translation>Time, in either window</translation>
    </message>
    <message>
        <source>Menu stanowiska</source>
        <translation>Station menus</translation>
    </message>
    <message>
        <source>Oś czasu (gdy ma fokus)</source>
        <translation>Timeline (when focused)</translation>
    </message>
    <message>
        <source>Wykres czasowy (gdy ma fokus; także kółko myszy, przeciąganie i dwuklik)</source>
        <translation>Timing diagram (when focused; also the mouse wheel, dragging and a double click)</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Przewodnik po stanowisku i ćwiczeniach</source>
        <translation>Guide to the station and the exercises</translation>
    </message>
    <message>
        <source>O stanowisku</source>
        <translation>About the station</translation>
    </message>
    <message>
        <source>Stanowisko instruktora symulatora Sekvar [Q7].

Klawisze obu okien zna Pomoc → Klawisze, opis programu Pomoc → Podręcznik.</source>
        <translation>Instructor station of the Sekvar [Q7] simulator.

Help → Keys lists the keys of both windows, Help → Manual describes the program.</translation>
    </message>
</context>
<context>
    <name>sekvar::HelpView</name>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Plik %1 nie jest tekstem UTF-8.</source>
        <translation>The file %1 is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Treść podręcznika</source>
        <translation>Manual text</translation>
    </message>
    <message>
        <source>Podręcznik niedostępny</source>
        <translation>Manual not available</translation>
    </message>
</context>
<context>
    <name>sekvar::LiveDiagram</name>
    <message>
        <source>Eksportuj wykres jako SVG…</source>
        <translation>Export diagram as SVG…</translation>
    </message>
    <message>
        <source>Eksportuj wykres jako PNG…</source>
        <translation>Export diagram as PNG…</translation>
    </message>
    <message>
        <source>Wykres czasowy</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>takty %1–%2</source>
        <translation>ticks %1–%2</translation>
    </message>
    <message>
        <source>Eksportuj wykres jako PNG</source>
        <translation>Export diagram as PNG</translation>
    </message>
    <message>
        <source>Eksportuj wykres jako SVG</source>
        <translation>Export diagram as SVG</translation>
    </message>
    <message>
        <source>wykres.png</source>
        <translation>diagram.png</translation>
    </message>
    <message>
        <source>wykres.svg</source>
        <translation>diagram.svg</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Rysunek SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać wykresu do pliku %1.
%2</source>
        <translation>The diagram could not be saved to the file %1.
%2</translation>
    </message>
    <message>
        <source>przybliża (krótszy odcinek czasu)</source>
        <translation>zooms in (a shorter stretch of time)</translation>
    </message>
    <message>
        <source>oddala (dłuższy odcinek czasu)</source>
        <translation>zooms out (a longer stretch of time)</translation>
    </message>
    <message>
        <source>przewija wstecz o dziesiątą część widoku</source>
        <translation>scrolls back by a tenth of the view</translation>
    </message>
    <message>
        <source>przewija naprzód o dziesiątą część widoku</source>
        <translation>scrolls on by a tenth of the view</translation>
    </message>
    <message>
        <source>początek przebiegu</source>
        <translation>start of the run</translation>
    </message>
    <message>
        <source>koniec przebiegu, wykres znów nadąża</source>
        <translation>end of the run, following it again</translation>
    </message>
</context>
<context>
    <name>sekvar::SharedActions</name>
    <message>
        <source>Stanowisko instruktora</source>
        <translation>Instructor station</translation>
    </message>
    <message>
        <source>&amp;Uruchom</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Szybciej</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Wolniej</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Otwiera stanowisko instruktora lub przenosi je na wierzch</source>
        <translation>Opens the instructor station or brings it to the front</translation>
    </message>
    <message>
        <source>Uruchamia lub zamraża czas</source>
        <translation>Runs or freezes time</translation>
    </message>
    <message>
        <source>Przyspiesza upływ czasu</source>
        <translation>Speeds time up</translation>
    </message>
    <message>
        <source>Spowalnia upływ czasu</source>
        <translation>Slows time down</translation>
    </message>
    <message>
        <source>&amp;Zamroź</source>
        <translation>&amp;Freeze</translation>
    </message>
    <message>
        <source>Gra jeden takt (%1 ms) zamrożonego czasu</source>
        <translation>Plays one tick (%1 ms) of frozen time</translation>
    </message>
</context>
<context>
    <name>sekvar::StateDock</name>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Stan automatu</source>
        <translation>Automat state</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Łącznik</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Licznik zaniku lub powrotu</source>
        <translation>Loss or return counter</translation>
    </message>
    <message>
        <source>Łącznik %1</source>
        <translation>Switch %1</translation>
    </message>
    <message>
        <source>Licznik %1</source>
        <translation>Counter %1</translation>
    </message>
    <message>
        <source>Zasilania</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Licznik otwierania</source>
        <translation>Opening counter</translation>
    </message>
    <message>
        <source>Licznik zamykania</source>
        <translation>Closing counter</translation>
    </message>
    <message>
        <source>Zwłoki przełączeń</source>
        <translation>Switching delays</translation>
    </message>
    <message>
        <source>Tryb i opcje</source>
        <translation>Mode and options</translation>
    </message>
    <message>
        <source>Zwłoka zaniku napięcia</source>
        <translation>Voltage loss delay</translation>
    </message>
    <message>
        <source>Zwłoka powrotu napięcia</source>
        <translation>Voltage return delay</translation>
    </message>
    <message>
        <source>Zwłoka otwarcia</source>
        <translation>Opening delay</translation>
    </message>
    <message>
        <source>Zwłoka zamknięcia</source>
        <translation>Closing delay</translation>
    </message>
    <message>
        <source>Nastawy</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sekcja %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Następne przełączenie:</source>
        <translation>Next switching:</translation>
    </message>
    <message>
        <source>Następne przełączenie</source>
        <translation>Next switching</translation>
    </message>
    <message>
        <source>Szyny i przełączenia</source>
        <translation>Busbars and switchings</translation>
    </message>
    <message>
        <source>załączone</source>
        <translation>on</translation>
    </message>
    <message>
        <source>wyłączone</source>
        <translation>off</translation>
    </message>
    <message>
        <source>otwieranie</source>
        <translation>opening</translation>
    </message>
    <message>
        <source>zamykanie</source>
        <translation>closing</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>ukryte podczas ćwiczenia</source>
        <translation>hidden during the exercise</translation>
    </message>
    <message>
        <source>Napięcie widziane</source>
        <translation>Voltage seen</translation>
    </message>
    <message>
        <source>Napięcie ważne</source>
        <translation>Voltage valid</translation>
    </message>
    <message>
        <source>Napięcie widziane %1</source>
        <translation>Voltage seen %1</translation>
    </message>
    <message>
        <source>Napięcie ważne %1</source>
        <translation>Voltage valid %1</translation>
    </message>
    <message>
        <source>Otwieranie</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Zamykanie</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Praca automatyczna</source>
        <translation>Automatic operation</translation>
    </message>
    <message>
        <source>Blokada wewnętrzna</source>
        <translation>Internal block</translation>
    </message>
    <message>
        <source>Automat aktywny</source>
        <translation>Automat active</translation>
    </message>
    <message>
        <source>Blokada cykli powrotnych</source>
        <translation>Return cycles blocked</translation>
    </message>
    <message>
        <source>Zasilanie z UPS</source>
        <translation>UPS supply</translation>
    </message>
</context>
<context>
    <name>sekvar::StationLayout</name>
    <message>
        <source>Wykres czasowy</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Karty paneli</source>
        <translation>Panel tabs</translation>
    </message>
    <message>
        <source>&amp;Jedno okno z urządzeniem</source>
        <translation>&amp;One window with the device</translation>
    </message>
</context>
<context>
    <name>sekvar::StationWindow</name>
    <message>
        <source>Stanowisko instruktora</source>
        <translation>Instructor station</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zamknij stanowisko</source>
        <translation>&amp;Close station</translation>
    </message>
    <message>
        <source>&amp;Wczytaj stan…</source>
        <translation>&amp;Load state…</translation>
    </message>
    <message>
        <source>S&amp;tany początkowe</source>
        <translation>Ini&amp;tial conditions</translation>
    </message>
    <message>
        <source>Zapisz stan</source>
        <translation>Save state</translation>
    </message>
    <message>
        <source>Stan symulatora (*.json)</source>
        <translation>Simulator state (*.json)</translation>
    </message>
    <message>
        <source>Wczytaj stan</source>
        <translation>Load state</translation>
    </message>
    <message>
        <source>Nie wczytano %1:
%2</source>
        <translation>%1 was not loaded:
%2</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Czas</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Szybkość</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Szybkość upływu czasu (Ctrl+Plus, Ctrl+Minus)</source>
        <translation>How fast time runs (Ctrl+Plus, Ctrl+Minus)</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>Czas symulacji</source>
        <translation>Simulated time</translation>
    </message>
    <message>
        <source>Czas płynie</source>
        <translation>Time runs</translation>
    </message>
    <message>
        <source>Czas zamrożony</source>
        <translation>Time frozen</translation>
    </message>
    <message>
        <source>takt %1</source>
        <translation>tick %1</translation>
    </message>
    <message>
        <source>czas %1</source>
        <translation>time %1</translation>
    </message>
    <message>
        <source>&amp;Otwórz scenariusz…</source>
        <translation>&amp;Open scenario…</translation>
    </message>
    <message>
        <source>Zapisz &amp;sesję…</source>
        <translation>Save &amp;session…</translation>
    </message>
    <message>
        <source>Otwórz scenariusz</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Scenariusz nie został odtworzony.
%1</source>
        <translation>The scenario was not played.
%1</translation>
    </message>
    <message>
        <source>Odtwarzanie scenariusza</source>
        <translation>Scenario replay</translation>
    </message>
    <message>
        <source>Odtwarzanie zatrzymane.
%1</source>
        <translation>The replay stopped.
%1</translation>
    </message>
    <message>
        <source>maks.</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Podgląd: czas cofnięty</source>
        <translation>Preview: time taken back</translation>
    </message>
    <message>
        <source>&amp;Otwórz ćwiczenie…</source>
        <translation>&amp;Open exercise…</translation>
    </message>
    <message>
        <source>&amp;Przerwij ćwiczenie</source>
        <translation>&amp;Abandon exercise</translation>
    </message>
    <message>
        <source>Otwórz ćwiczenie</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Ćwiczenie (*.txt)</source>
        <translation>Exercise (*.txt)</translation>
    </message>
    <message>
        <source>Ćwiczenia</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Ćwiczenie nie zostało rozpoczęte.
%1</source>
        <translation>The exercise was not started.
%1</translation>
    </message>
    <message>
        <source>Ćwiczenie nie zostało rozpoczęte: nie wczytano stanu %1:
%2</source>
        <translation>The exercise was not started: the state %1 was not read:
%2</translation>
    </message>
    <message>
        <source>Czas stoi: pytanie czeka na odpowiedź</source>
        <translation>Time stands still: a question waits for its answer</translation>
    </message>
    <message>
        <source>Zapisz s&amp;tan…</source>
        <translation>Save s&amp;tate…</translation>
    </message>
    <message>
        <source>Ćw&amp;iczenia</source>
        <translation>E&amp;xercises</translation>
    </message>
    <message>
        <source>Ćwiczenie nie zostało rozpoczęte: odrzucono rozwiązanie wzorcowe:
%1</source>
        <translation>The exercise was not started: its model solution was refused:
%1</translation>
    </message>
    <message>
        <source>&amp;Wyniki grupy…</source>
        <translation>Class &amp;results…</translation>
    </message>
</context>
<context>
    <name>sekvar::UnsavedWork</name>
    <message>
        <source>Zamknij symulator</source>
        <translation>Close the simulator</translation>
    </message>
    <message>
        <source>Kontynuuj stąd</source>
        <translation>Continue from here</translation>
    </message>
    <message>
        <source>Przerwij ćwiczenie</source>
        <translation>Abandon exercise</translation>
    </message>
    <message>
        <source>Rozpocznij ćwiczenie</source>
        <translation>Begin the exercise</translation>
    </message>
    <message>
        <source>Zamknij ćwiczenie</source>
        <translation>Close exercise</translation>
    </message>
    <message>
        <source>Wczytaj stan</source>
        <translation>Load state</translation>
    </message>
    <message>
        <source>Zamknięcie symulatora porzuci niezapisaną pracę.</source>
        <translation>Closing the simulator discards the unsaved work.</translation>
    </message>
    <message>
        <source>Kontynuacja stąd zapomni przebieg sesji po pokazanym takcie. Zapisanie zachowa całą sesję.</source>
        <translation>Continuing from here forgets the session after the tick shown. Saving keeps the whole session.</translation>
    </message>
    <message>
        <source>Ćwiczenia nie da się potem wznowić. Ocena pokaże jego przebieg do tej chwili.</source>
        <translation>The exercise cannot be resumed afterwards. The review shows its run up to now.</translation>
    </message>
    <message>
        <source>Ćwiczenie zaczyna nową sesję: niezapisana praca przepadnie.</source>
        <translation>The exercise starts a new session: the unsaved work will be lost.</translation>
    </message>
    <message>
        <source>Zamknięcie ćwiczenia porzuci jego ocenę.</source>
        <translation>Closing the exercise discards its review.</translation>
    </message>
    <message>
        <source>Wczytany stan zaczyna nową sesję: niezapisana praca przepadnie.</source>
        <translation>The state loaded starts a new session: the unsaved work will be lost.</translation>
    </message>
    <message>
        <source>Przerwać ćwiczenie?</source>
        <translation>Abandon the exercise?</translation>
    </message>
    <message>
        <source>Sesja i ocena ćwiczenia nie zostały zapisane.</source>
        <translation>The session and the exercise&apos;s review have not been saved.</translation>
    </message>
    <message>
        <source>Sesja nie została zapisana.</source>
        <translation>The session has not been saved.</translation>
    </message>
    <message>
        <source>Ocena ćwiczenia nie została zapisana.</source>
        <translation>The exercise&apos;s review has not been saved.</translation>
    </message>
    <message>
        <source>Zapisz sesję</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>sesja.txt</source>
        <translation>session.txt</translation>
    </message>
    <message>
        <source>Sesja nie została zapisana.
%1</source>
        <translation>The session was not saved.
%1</translation>
    </message>
</context>
</TS>
