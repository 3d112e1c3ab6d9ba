<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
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
        <source>Przebieg</source>
        <translation>Run</translation>
    </message>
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
        <source>ocena.pdf</source>
        <translation>review.pdf</translation>
    </message>
    <message>
        <source>ocena.html</source>
        <translation>review.html</translation>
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
</context>
<context>
    <name>sekvar::Instructor</name>
    <message>
        <source>Stanowisko instruktora</source>
        <translation>Instructor station</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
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
        <source>Zamroź</source>
        <translation>Freeze</translation>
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
        <source>Zapisz &amp;stan…</source>
        <translation>&amp;Save state…</translation>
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
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O stanowisku</source>
        <translation>&amp;About the station</translation>
    </message>
    <message>
        <source>O stanowisku</source>
        <translation>About the station</translation>
    </message>
    <message>
        <source>Stanowisko instruktora symulatora Sekvar [Q7].

F2 otwiera stanowisko, F5 uruchamia i zamraża czas, F10 gra jeden takt zamrożonego czasu, Ctrl+Plus i Ctrl+Minus zmieniają szybkość.</source>
        <translation>Instructor station of the Sekvar [Q7] simulator.

F2 opens the station, F5 runs and freezes time, F10 plays one tick of frozen time, Ctrl+Plus and Ctrl+Minus change the speed.</translation>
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
        <source>Zapisz sesję</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>sesja.txt</source>
        <translation>session.txt</translation>
    </message>
    <message>
        <source>Scenariusz (*.txt *.in)</source>
        <translation>Scenario (*.txt *.in)</translation>
    </message>
    <message>
        <source>Scenariusz nie został odtworzony.
%1</source>
        <translation>The scenario was not played.
%1</translation>
    </message>
    <message>
        <source>Sesja nie została zapisana.
%1</source>
        <translation>The session was not saved.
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
        <source>Ć&amp;wiczenia</source>
        <translation>E&amp;xercises</translation>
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
</context>
</TS>
