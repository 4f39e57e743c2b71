<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Corvalet home page</source>
        <translation>Corvalet im Web</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Schreiben Sie uns</translation>
    </message>
    <message>
        <source>Make a donation</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>A free planetarium</source>
        <translation>Ein freies Planetarium</translation>
    </message>
    <message>
        <source>Space weather news</source>
        <translation>Nachrichten zum Weltraumwetter</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Space weather and the Moon on the desktop.</source>
        <translation>Weltraumwetter und Mond auf dem Desktop.</translation>
    </message>
    <message>
        <source>GNU General Public License</source>
        <translation>GNU General Public License</translation>
    </message>
    <message>
        <source>Licence text</source>
        <translation>Lizenztext</translation>
    </message>
    <message>
        <source>%1 is free software under the GNU General Public License, version 3 or later.</source>
        <translation>%1 ist freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Symbol von %1</translation>
    </message>
    <message>
        <source>Shows the licence&apos;s text</source>
        <translation>Zeigt den Text der Lizenz</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>More items</source>
        <translation>Weitere Einträge</translation>
    </message>
</context>
<context>
    <name>ActivityLog</name>
    <message>
        <source>Activity Log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
</context>
<context>
    <name>AuroraHeader</name>
    <message>
        <source>Set P&amp;lace…</source>
        <translation>&amp;Ort festlegen…</translation>
    </message>
    <message>
        <source>Choose a city or type your coordinates in the preferences</source>
        <translation>Wählen Sie in den Einstellungen eine Stadt oder geben Sie Ihre Koordinaten ein</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Kp</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
</context>
<context>
    <name>AuroraHere</name>
    <message>
        <source>the aurora grid is %1 old</source>
        <translation>die Polarlichtkarte ist %1 alt</translation>
    </message>
    <message>
        <source>no aurora grid yet</source>
        <translation>noch keine Polarlichtkarte</translation>
    </message>
    <message>
        <source>An estimate from Kp %1 at %2° geomagnetic latitude: %3</source>
        <translation>Geschätzt aus Kp %1 bei %2° geomagnetischer Breite: %3</translation>
    </message>
    <message>
        <source>OVATION forecast for %1; %2</source>
        <translation>OVATION-Vorhersage für %1; %2</translation>
    </message>
    <message>
        <source>dark until %1</source>
        <translation>dunkel bis %1</translation>
    </message>
    <message>
        <source>dark all day</source>
        <translation>den ganzen Tag dunkel</translation>
    </message>
    <message>
        <source>dark from %1</source>
        <translation>dunkel ab %1</translation>
    </message>
    <message>
        <source>no darkness today</source>
        <translation>heute keine Dunkelheit</translation>
    </message>
    <message>
        <source>Aurora here: set a place</source>
        <translation>Polarlicht: Ort festlegen</translation>
    </message>
    <message>
        <source>Choose your place in the preferences to see the chance of an aurora there</source>
        <translation>Legen Sie in den Einstellungen Ihren Ort fest, um die Polarlicht-Wahrscheinlichkeit dort zu sehen</translation>
    </message>
    <message>
        <source>Aurora here –</source>
        <translation>Polarlicht –</translation>
    </message>
    <message>
        <source>Neither the aurora grid nor Kp downloaded yet</source>
        <translation>Weder Polarlichtkarte noch Kp bisher heruntergeladen</translation>
    </message>
    <message>
        <source>Aurora here: %1% (estimate)</source>
        <translation>Polarlicht: %1 % (geschätzt)</translation>
    </message>
    <message>
        <source>Aurora here: %1%</source>
        <translation>Polarlicht: %1 %</translation>
    </message>
    <message>
        <source>None while the Sun is less than 12° below the horizon</source>
        <translation>Keines, solange die Sonne weniger als 12° unter dem Horizont steht</translation>
    </message>
</context>
<context>
    <name>AuroraMap</name>
    <message>
        <source>View line (estimate from Kp %1)</source>
        <translation>Sichtlinie (geschätzt aus Kp %1)</translation>
    </message>
    <message>
        <source>View line: aurora 5° above the horizon</source>
        <translation>Sichtlinie: Polarlicht 5° über dem Horizont</translation>
    </message>
</context>
<context>
    <name>BulletinView</name>
    <message>
        <source>Reload First Bulletin</source>
        <translation>Erste Meldung neu laden</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Zeitplan…</translation>
    </message>
    <message>
        <source>Download this bulletin again</source>
        <translation>Diese Meldung erneut herunterladen</translation>
    </message>
    <message>
        <source>Stop downloading this bulletin</source>
        <translation>Herunterladen dieser Meldung abbrechen</translation>
    </message>
    <message>
        <source>When this bulletin is downloaded by itself</source>
        <translation>Wann diese Meldung von selbst heruntergeladen wird</translation>
    </message>
    <message>
        <source>Find in bulletin</source>
        <translation>In der Meldung suchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>„%1“ neu laden</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Age: %1 (stale)</source>
        <translation>Alter: %1 (veraltet)</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <source>Data not loaded. Press &quot;Reload&quot; to download current data.</source>
        <translation>Keine Daten geladen. Klicken Sie auf „Neu laden“, um die aktuellen Daten herunterzuladen.</translation>
    </message>
    <message>
        <source>Downloading data, please wait...</source>
        <translation>Daten werden heruntergeladen, bitte warten …</translation>
    </message>
    <message>
        <source>Bulletin</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Bulletin text</source>
        <translation>Text der Meldung</translation>
    </message>
    <message>
        <source>Downloaded %1 ago</source>
        <translation>Vor %1 heruntergeladen</translation>
    </message>
</context>
<context>
    <name>CloudForecast</name>
    <message>
        <source>Clouds: Open-Meteo.com (CC BY 4.0)</source>
        <translation>Wolken: Open-Meteo.com (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>Older than %1 minutes</source>
        <translation>Älter als %1 Minuten</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Wind %1 km/s</source>
        <translation>Wind %1 km/s</translation>
    </message>
    <message>
        <source>Density %1 p/cm³</source>
        <translation>Dichte %1 p/cm³</translation>
    </message>
    <message>
        <source>Bz %1 nT south</source>
        <translation>Bz %1 nT südwärts</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Röntgen</translation>
    </message>
    <message>
        <source>X-ray %1</source>
        <translation>Röntgen %1</translation>
    </message>
    <message>
        <source>X-ray: no usable reading</source>
        <translation>Röntgen: kein verwertbarer Messwert</translation>
    </message>
    <message>
        <source>No usable reading</source>
        <translation>Kein verwertbarer Messwert</translation>
    </message>
    <message>
        <source>Flare</source>
        <translation>Eruption</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max. %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Begin %1, end %2</source>
        <translation>Beginn %1, Ende %2</translation>
    </message>
    <message>
        <source>Maximum %1</source>
        <translation>Maximum %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>time unknown</source>
        <translation>Zeit unbekannt</translation>
    </message>
    <message>
        <source>Kp %1 est.</source>
        <translation>Kp %1 gesch.</translation>
    </message>
    <message>
        <source>Kp %1 (estimate)</source>
        <translation>Kp %1 (Schätzung)</translation>
    </message>
    <message>
        <source>Estimated from the 1-minute data; G%1 if it holds</source>
        <translation>Geschätzt aus den 1-Minuten-Daten; G%1, wenn es so bleibt</translation>
    </message>
    <message>
        <source>Estimated from the 1-minute data</source>
        <translation>Geschätzt aus den 1-Minuten-Daten</translation>
    </message>
</context>
<context>
    <name>ConditionsPlot</name>
    <message>
        <source>Conditions plots</source>
        <translation>Lage-Diagramme</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Kp</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>Solar wind: speed (km/s), density (p/cm³)</source>
        <translation>Sonnenwind: Geschwindigkeit (km/s), Dichte (p/cm³)</translation>
    </message>
    <message>
        <source>Magnetic field: Bt, Bz GSM (nT)</source>
        <translation>Magnetfeld: Bt, Bz GSM (nT)</translation>
    </message>
    <message>
        <source>X-rays (W/m²): 0.1–0.8 nm, 0.05–0.4 nm</source>
        <translation>Röntgenstrahlung (W/m²): 0,1–0,8 nm, 0,05–0,4 nm</translation>
    </message>
    <message>
        <source>Protons ≥10 MeV (pfu)</source>
        <translation>Protonen ≥10 MeV (pfu)</translation>
    </message>
    <message>
        <source>no data recorded in this range yet</source>
        <translation>in diesem Zeitraum noch nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>recorded since %1</source>
        <translation>aufgezeichnet seit %1</translation>
    </message>
    <message>
        <source>stale: %1</source>
        <translation>veraltet: %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>beobachtet</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>vorhergesagt</translation>
    </message>
    <message>
        <source>Kp %1 (%2)</source>
        <translation>Kp %1 (%2)</translation>
    </message>
    <message>
        <source>Kp %1</source>
        <translation>Kp %1</translation>
    </message>
    <message>
        <source>1-minute estimate %1</source>
        <translation>Minutenschätzung %1</translation>
    </message>
    <message>
        <source>%1 km/s</source>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <source>%1 p/cm³</source>
        <translation>%1 p/cm³</translation>
    </message>
    <message>
        <source>Bt %1 nT</source>
        <translation>Bt %1 nT</translation>
    </message>
    <message>
        <source>Bz %1 nT</source>
        <translation>Bz %1 nT</translation>
    </message>
    <message>
        <source>short %1</source>
        <translation>kurz %1</translation>
    </message>
    <message>
        <source>%1 pfu</source>
        <translation>%1 pfu</translation>
    </message>
</context>
<context>
    <name>ConditionsStrip</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Recent events: the storms, flares and other events the notifications followed (also in Data &gt; Recent Events)</source>
        <translation>Letzte Ereignisse: die Stürme, Sonneneruptionen und anderen Ereignisse, die die Benachrichtigungen verfolgt haben (auch unter Daten &gt; Letzte Ereignisse)</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>ConditionsView</name>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>Times in UTC rather than local time</source>
        <translation>Zeiten in UTC statt in Ortszeit</translation>
    </message>
    <message>
        <source>The measurement record cannot be read: %1</source>
        <translation>Die Aufzeichnung der Messwerte kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No measurements recorded yet</source>
        <translation>Noch keine Messwerte aufgezeichnet</translation>
    </message>
    <message>
        <source>Space weather conditions</source>
        <translation>Weltraumwetter, aktuelle Lage</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The data could not be written to %1.</source>
        <translation>Die Daten konnten nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DaysAheadChart</name>
    <message>
        <source>ddd d MMM</source>
        <comment>a day of the days ahead, as Qt&apos;s date format</comment>
        <translation>ddd d. MMM</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>%1: radio flux %2, A index %3, largest Kp %4</source>
        <translation>%1: Radiofluss %2, A-Index %3, größter Kp %4</translation>
    </message>
    <message>
        <source>From the 27-day outlook, for the UTC day %1</source>
        <translation>Aus der 27-Tage-Vorhersage, für den UTC-Tag %1</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>%1: Kp %2 forecast%3</source>
        <translation>%1: Kp %2 vorhergesagt%3</translation>
    </message>
    <message>
        <source>From the 3-day forecast</source>
        <translation>Aus der 3-Tage-Vorhersage</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Radio flux 10.7 cm (sfu)</source>
        <translation>Radiofluss 10,7 cm (sfu)</translation>
    </message>
    <message>
        <source>Kp, the next three days</source>
        <translation>Kp, die nächsten drei Tage</translation>
    </message>
    <message>
        <source>ddd d</source>
        <comment>a forecast day, as Qt&apos;s date format</comment>
        <translation>ddd d.</translation>
    </message>
</context>
<context>
    <name>DaysAheadPanel</name>
    <message>
        <source>The days ahead</source>
        <translation>Die kommenden Tage</translation>
    </message>
    <message>
        <source>The 27-day outlook issued %1, by UTC day: each day coloured by its largest Kp, the line its radio flux.</source>
        <translation>Die 27-Tage-Vorhersage vom %1, nach UTC-Tagen: jeder Tag in der Farbe seines größten Kp, die Linie sein Radiofluss.</translation>
    </message>
    <message>
        <source>The last 27-day outlook (issued %1) ends before today.</source>
        <translation>Die letzte 27-Tage-Vorhersage (vom %1) endet vor heute.</translation>
    </message>
    <message>
        <source>No 27-day outlook yet: it comes with the bulletins.</source>
        <translation>Noch keine 27-Tage-Vorhersage: Sie kommt mit den Bulletins.</translation>
    </message>
    <message>
        <source>The 27-day outlook cannot be read: %1</source>
        <translation>Die 27-Tage-Vorhersage kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The last 3-day forecast (issued %1) ends before today.</source>
        <translation>Die letzte 3-Tage-Vorhersage (vom %1) endet vor heute.</translation>
    </message>
    <message>
        <source>No 3-day forecast yet: it comes with the bulletins.</source>
        <translation>Noch keine 3-Tage-Vorhersage: Sie kommt mit den Bulletins.</translation>
    </message>
    <message>
        <source>The 3-day forecast cannot be read: %1</source>
        <translation>Die 3-Tage-Vorhersage kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>DesktopApplication</name>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Gibt die Version aus und beendet sich.</translation>
    </message>
    <message>
        <source>Reads definitions and pictures from &lt;dir&gt;.</source>
        <translation>Liest Definitionen und Bilder aus &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Starts up, finishes launching, then shuts down and exits.</source>
        <translation>Startet, beendet den Start, fährt dann herunter und beendet sich.</translation>
    </message>
    <message>
        <source>Starts in the panel with the window hidden, when the panel icon is on (as at login); otherwise the window shows as usual.</source>
        <translation>Startet im Panel mit verborgenem Fenster, wenn das Panelsymbol eingeschaltet ist (wie bei der Anmeldung); sonst erscheint das Fenster wie gewohnt.</translation>
    </message>
    <message>
        <source>Space weather and the Moon on the desktop.

Subcommands that need no display:
  corvalet moon [--help]      the Moon for now or a given date
  corvalet fetch [--help]     download every item once
  corvalet bulletin [--help]  a bulletin reformatted for reading
  corvalet timelapse [--help] an item&apos;s history as an animation
  corvalet now [--help]       the space-weather conditions now
  corvalet series [--help]    a series of the measurement record as CSV</source>
        <translation>Weltraumwetter und Mond auf dem Desktop.

Unterbefehle, die keine Anzeige brauchen:
  corvalet moon [--help]      der Mond jetzt oder zu einem Datum
  corvalet fetch [--help]     jedes Element einmal herunterladen
  corvalet bulletin [--help]  eine Meldung, lesbar aufbereitet
  corvalet timelapse [--help] der Verlauf eines Elements als Animation
  corvalet now [--help]       das aktuelle Weltraumwetter
  corvalet series [--help]    eine Reihe der Messwert-Aufzeichnung als CSV</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be shown: %1</source>
        <translation>Desktop-Benachrichtigungen können nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Queued...</source>
        <translation>In der Warteschlange…</translation>
    </message>
</context>
<context>
    <name>DrawnItems</name>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>No aurora grid read yet</source>
        <translation>Noch keine Polarlichtkarte gelesen</translation>
    </message>
    <message>
        <source>Estimate for the night of %1 from its highest Kp forecast, %2 (%3)</source>
        <translation>Schätzung für die Nacht vom %1 aus dem höchsten vorhergesagten Kp, %2 (%3)</translation>
    </message>
    <message>
        <source>below G1</source>
        <translation>unter G1</translation>
    </message>
    <message>
        <source>The Kp forecast does not reach the night of %1</source>
        <translation>Die Kp-Vorhersage reicht nicht bis zur Nacht vom %1</translation>
    </message>
    <message>
        <source>OVATION forecast for %1 (%2 UTC), night side shaded</source>
        <translation>OVATION-Vorhersage für %1 (%2 UTC), Nachtseite schattiert</translation>
    </message>
</context>
<context>
    <name>EclipseReminder</name>
    <message>
        <source>MMMM dd</source>
        <extracomment>QLocale&apos;s format of a day of the month (&quot;April 08&quot;)</extracomment>
        <translation>dd. MMMM</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>EclipseTexts</name>
    <message>
        <source>%1% of the Sun covered at %2</source>
        <translation>%1 % der Sonne bedeckt um %2</translation>
    </message>
    <message>
        <source>%1% of the Moon in the Earth&apos;s penumbra at %2</source>
        <translation>%1 % des Mondes im Halbschatten der Erde um %2</translation>
    </message>
    <message>
        <source>the Moon wholly in the Earth&apos;s shadow at %1</source>
        <translation>der Mond ganz im Erdschatten um %1</translation>
    </message>
    <message>
        <source>%1% of the Moon in the Earth&apos;s shadow at %2</source>
        <translation>%1 % des Mondes im Erdschatten um %2</translation>
    </message>
    <message>
        <source>annular solar eclipse</source>
        <translation>ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>total solar eclipse</source>
        <translation>totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>hybrid solar eclipse</source>
        <translation>hybride Sonnenfinsternis</translation>
    </message>
    <message>
        <source>partial solar eclipse</source>
        <translation>partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>total lunar eclipse</source>
        <translation>totale Mondfinsternis</translation>
    </message>
    <message>
        <source>partial lunar eclipse</source>
        <translation>partielle Mondfinsternis</translation>
    </message>
    <message>
        <source>penumbral lunar eclipse</source>
        <translation>Halbschatten-Mondfinsternis</translation>
    </message>
    <message>
        <source>not seen from here</source>
        <translation>von hier aus nicht zu sehen</translation>
    </message>
    <message>
        <source>seen here %1–%2, %3</source>
        <translation>hier zu sehen %1–%2, %3</translation>
    </message>
    <message>
        <source>Next eclipse: %1 on %2</source>
        <translation>Nächste Finsternis: %1 am %2</translation>
    </message>
    <message>
        <source>Next eclipse: %1 on %2, %3</source>
        <translation>Nächste Finsternis: %1 am %2, %3</translation>
    </message>
    <message>
        <source>%1, greatest at %2</source>
        <translation>%1, am größten um %2</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>QLocale&apos;s format of a whole date (&quot;April 08, 2024&quot;)</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>FailedStatus</name>
    <message>
        <source>%1 &gt; %2 (%3)</source>
        <translation>%1 &gt; %2 (%3)</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>The details are in %1.</source>
        <translation>Die Einzelheiten stehen unter %1.</translation>
    </message>
</context>
<context>
    <name>Freshness</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Letzter Versuch: %1</translation>
    </message>
    <message>
        <source>The last download failed (%1).</source>
        <translation>Der letzte Download ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>Older than twice its update interval of %1: the source may not be updating.</source>
        <translation>Älter als das Doppelte des Aktualisierungsintervalls von %1: Die Quelle wird möglicherweise nicht mehr aktualisiert.</translation>
    </message>
    <message>
        <source>Last Updated: %1, Next Update: %2</source>
        <translation>Zuletzt aktualisiert: %1, nächste Aktualisierung: %2</translation>
    </message>
    <message>
        <source>Last Updated: %1</source>
        <translation>Zuletzt aktualisiert: %1</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <source>No data held</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Last Updated: %1, Next Update: offline</source>
        <translation>Zuletzt aktualisiert: %1, nächste Aktualisierung: offline</translation>
    </message>
</context>
<context>
    <name>GroupOutlineModel</name>
    <message>
        <source>Fetched %1 ago</source>
        <translation>Vor %1 abgerufen</translation>
    </message>
    <message>
        <source>No data held</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Not fetched yet</source>
        <translation>Noch nicht abgerufen</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Abgerufen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Refresh Section</source>
        <translation>Abschnitt aktualisieren</translation>
    </message>
    <message>
        <source>Fetch every item of the selected section again</source>
        <translation>Alle Elemente des gewählten Abschnitts erneut abrufen</translation>
    </message>
    <message>
        <source>Open the data source in the web browser</source>
        <translation>Die Datenquelle im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop fetching this item</source>
        <translation>Abrufen dieses Elements abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Fetch this item again</source>
        <translation>Dieses Element erneut abrufen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Open the picture in a window of its own</source>
        <translation>Das Bild in einem eigenen Fenster öffnen</translation>
    </message>
    <message>
        <source>Show File</source>
        <translation>Datei zeigen</translation>
    </message>
    <message>
        <source>Show the picture&apos;s file in the file manager</source>
        <translation>Die Bilddatei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Zeitplan…</translation>
    </message>
    <message>
        <source>When this item is fetched</source>
        <translation>Wann dieses Element abgerufen wird</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>When the items of this section are fetched</source>
        <translation>Wann die Elemente dieses Abschnitts abgerufen werden</translation>
    </message>
    <message>
        <source>No file manager could show the file.</source>
        <translation>Kein Dateimanager konnte die Datei anzeigen.</translation>
    </message>
    <message>
        <source>The file is %1</source>
        <translation>Die Datei ist %1</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Schedule Section…</source>
        <translation>Zeitplan des Abschnitts…</translation>
    </message>
    <message>
        <source>Please select an item from the list.</source>
        <translation>Bitte wählen Sie ein Element aus der Liste.</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Kein Eintrag gewählt</translation>
    </message>
    <message>
        <source>%1: being downloaded</source>
        <translation>%1: wird heruntergeladen</translation>
    </message>
    <message>
        <source>%1: no picture held</source>
        <translation>%1: kein Bild vorhanden</translation>
    </message>
    <message>
        <source>%1, fetched %2 ago</source>
        <translation>%1, vor %2 geholt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ImageController</name>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Am kleinsten</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Am größten</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Kopie speichern …</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>%1, fetched %2</source>
        <translation>%1, geholt %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Alle Daten aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel All Downloads</source>
        <translation>Alle Downloads abbrechen</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Online gehen</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Offline gehen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Image…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Zoom Image</source>
        <translation>Bild &amp;vergrößern</translation>
    </message>
    <message>
        <source>Conditions &amp;Strip</source>
        <translation>&amp;Lageleiste</translation>
    </message>
    <message>
        <source>Activity &amp;Log</source>
        <translation>&amp;Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar…</source>
        <translation>Werkzeugleiste an&amp;passen…</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Update All</source>
        <translation>Alles &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Cancel All</source>
        <translation>Alle a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Empty Cache…</source>
        <translation>&amp;Cache leeren…</translation>
    </message>
    <message>
        <source>Recent E&amp;vents…</source>
        <translation>Letzte &amp;Ereignisse…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Corvalet</source>
        <translation>Ü&amp;ber Corvalet</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Aktuelle Lage</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Go &amp;Offline</source>
        <translation>&amp;Offline gehen</translation>
    </message>
    <message>
        <source>Go &amp;Online</source>
        <translation>&amp;Online gehen</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Werkzeugleiste anpassen…</translation>
    </message>
    <message>
        <source>Empty Cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Also delete the pictures&apos; history</source>
        <translation>Auch den Verlauf der Bilder löschen</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Version Number %1</source>
        <translation>Versionsnummer %1</translation>
    </message>
    <message>
        <source>Do you really want to empty the Corvalet cache?</source>
        <translation>Möchten Sie den Cache von Corvalet wirklich leeren?</translation>
    </message>
    <message>
        <source>This will require all data to be reloaded before being viewed, and all current downloads will be stopped.</source>
        <translation>Alle Daten müssen dann vor dem Anzeigen neu geladen werden, und alle laufenden Downloads werden abgebrochen.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <translation>Aufze&amp;ichnung</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <translation>Erstes V.</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <translation>Letztes V.</translation>
    </message>
    <message>
        <source>Blue Moon</source>
        <translation>Blauer Mond</translation>
    </message>
    <message>
        <source>P</source>
        <comment>perigee</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <comment>apogee</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>dddd, MMMM dd, yyyy</source>
        <extracomment>QLocale&apos;s format of a whole date with its weekday</extracomment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source> (Blue Moon: the month&apos;s second full Moon)</source>
        <translation> (Blauer Mond: der zweite Vollmond des Monats)</translation>
    </message>
    <message>
        <source> (near perigee, %1)</source>
        <translation> (nahe dem Perigäum, %1)</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 um %2: %3</translation>
    </message>
    <message>
        <source>Moonrise %1, moonset %2</source>
        <translation>Mondaufgang %1, Monduntergang %2</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Sonnenaufgang %1, Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>Phase Percent at noon: %1</source>
        <translation>Phase am Mittag: %1</translation>
    </message>
    <message>
        <source>Illumination at noon: %1</source>
        <translation>Beleuchtung am Mittag: %1</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
</context>
<context>
    <name>MoonCalendarView</name>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Blue Moon</source>
        <translation>Blauer Mond</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <translation>Erstes V.</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <translation>Letztes V.</translation>
    </message>
    <message>
        <source>hh:mm AP</source>
        <extracomment>QLocale&apos;s format of a time of day (AP is AM or PM)</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>QLocale&apos;s format of a day of the month (&quot;December 05&quot;)</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>MMM dd</source>
        <extracomment>QLocale&apos;s format of a day with its month shortened (&quot;Dec 05&quot;)</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Perigäum</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogäum</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <extracomment>QLocale&apos;s format of a month and its year</extracomment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Blue Moon on %1: the month&apos;s second full Moon</source>
        <translation>Blauer Mond am %1: der zweite Vollmond des Monats</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>apsis and day</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3: %4</source>
        <comment>apsis, day, time and distance</comment>
        <translation>%1 %2 um %3: %4</translation>
    </message>
    <message>
        <source>Full Moon near perigee %1</source>
        <translation>Vollmond nahe dem Perigäum %1</translation>
    </message>
    <message>
        <source>Full Moon near perigee %1: %2</source>
        <translation>Vollmond nahe dem Perigäum %1: %2</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase on each day of %1</source>
        <translation>Die Mondphase an jedem Tag im %1</translation>
    </message>
</context>
<context>
    <name>MoonDisplay</name>
    <message>
        <source>Moon Phase for %1</source>
        <translation>Mondphase für %1</translation>
    </message>
    <message>
        <source>Distance: %1 km</source>
        <translation>Entfernung: %1 km</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <translation>Nächster Vollmond: %1</translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <translation>Nächster Neumond: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%B %d, %Y %I:%M %p</source>
        <comment>strftime form of the Moon&apos;s dates: %B month, %d day, %Y year, %I hour of 12, %H hour of 24, %M minute, %p AM/PM</comment>
        <translation>%-d. %B %Y, %H:%M</translation>
    </message>
    <message>
        <source>Illumination: %1</source>
        <translation>Beleuchtung: %1</translation>
    </message>
    <message>
        <source>Phase Percent: %1</source>
        <translation>Phase: %1</translation>
    </message>
</context>
<context>
    <name>MoonView</name>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Vortag</translation>
    </message>
    <message>
        <source>Show midnight of the day before</source>
        <translation>Mitternacht des Vortags zeigen</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Show the Moon now and follow the present moment</source>
        <translation>Den Mond jetzt zeigen und der Zeit folgen</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Folgetag</translation>
    </message>
    <message>
        <source>Show midnight of the day after</source>
        <translation>Mitternacht des Folgetags zeigen</translation>
    </message>
    <message>
        <source>Next F&amp;ull Moon</source>
        <translation>Nächster Voll&amp;mond</translation>
    </message>
    <message>
        <source>Step to the next full Moon</source>
        <translation>Zum nächsten Vollmond springen</translation>
    </message>
    <message>
        <source>Next New &amp;Moon</source>
        <translation>Nächster &amp;Neumond</translation>
    </message>
    <message>
        <source>Step to the next new Moon</source>
        <translation>Zum nächsten Neumond springen</translation>
    </message>
    <message>
        <source>No place yet for moonrise and moonset.</source>
        <translation>Noch kein Ort für Mondaufgang und Monduntergang.</translation>
    </message>
    <message>
        <source>Set P&amp;lace…</source>
        <translation>&amp;Ort festlegen…</translation>
    </message>
    <message>
        <source>Choose a city or type your coordinates in the preferences</source>
        <translation>Wählen Sie in den Einstellungen eine Stadt oder geben Sie Ihre Koordinaten ein</translation>
    </message>
    <message>
        <source>How far the Moon is through its cycle of phases: 0% at new Moon, 50% at full Moon, back toward 100% before the next new Moon.</source>
        <translation>Wie weit der Mond in seinem Phasenzyklus ist: 0 % bei Neumond, 50 % bei Vollmond, gegen 100 % vor dem nächsten Neumond.</translation>
    </message>
    <message>
        <source>How much of the Moon&apos;s disc is lit by the Sun as seen from the Earth: 0% at new Moon, 100% at full Moon, 50% at the quarters.</source>
        <translation>Wie viel der Mondscheibe, von der Erde aus gesehen, von der Sonne beleuchtet ist: 0 % bei Neumond, 100 % bei Vollmond, 50 % bei den Vierteln.</translation>
    </message>
    <message>
        <source>The height of the Moon&apos;s centre above the true horizon. The Moon rises and sets when its upper edge meets the horizon as the air&apos;s refraction lifts it, so its centre is still up to about 0.8° below the horizon when it rises and when it sets.</source>
        <translation>Die Höhe der Mondmitte über dem wahren Horizont. Der Mond geht auf und unter, wenn sein oberer Rand, von der Brechung in der Luft angehoben, den Horizont berührt; seine Mitte steht dann noch bis zu etwa 0,8° unter dem Horizont.</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase: %1. %2</source>
        <translation>Die Mondphase: %1. %2</translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>Press &quot;Reload&quot; to begin</source>
        <translation>Klicken Sie auf „Neu laden“, um zu beginnen</translation>
    </message>
    <message>
        <source>Error, please see Activity Window for details</source>
        <translation>Fehler, Einzelheiten im Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Not Scheduled</source>
        <translation>Nicht geplant</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird aufgebaut…</translation>
    </message>
    <message>
        <source>Connected...</source>
        <translation>Verbunden…</translation>
    </message>
    <message>
        <source>%1% Complete...</source>
        <translation>%1 % geladen…</translation>
    </message>
    <message>
        <source>not authorised (%1)</source>
        <translation>nicht berechtigt (%1)</translation>
    </message>
    <message>
        <source>forbidden (%1)</source>
        <translation>verboten (%1)</translation>
    </message>
    <message>
        <source>not found (%1)</source>
        <translation>nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>gone (%1)</source>
        <translation>entfernt (%1)</translation>
    </message>
    <message>
        <source>too many requests (%1)</source>
        <translation>zu viele Anfragen (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>Serverfehler (%1)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>HTTP status %1 %2</source>
        <translation>HTTP-Status %1 %2</translation>
    </message>
    <message>
        <source>the download could not be started</source>
        <translation>der Download konnte nicht beginnen</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>sent in an encoding this program cannot read</source>
        <translation>in einer Kodierung gesendet, die dieses Programm nicht lesen kann</translation>
    </message>
    <message>
        <source>nothing received</source>
        <translation>nichts empfangen</translation>
    </message>
    <message>
        <source>not the length the server announced</source>
        <translation>nicht die vom Server angekündigte Länge</translation>
    </message>
    <message>
        <source>Drawn once its data has been read</source>
        <translation>Wird gezeichnet, sobald seine Daten gelesen sind</translation>
    </message>
    <message>
        <source>Not fetched: turned off in the preferences</source>
        <translation>Nicht abgerufen: in den Einstellungen ausgeschaltet</translation>
    </message>
    <message>
        <source>Not fetched: it needs your place, set in the preferences</source>
        <translation>Nicht abgerufen: Es braucht Ihren Ort, festzulegen in den Einstellungen</translation>
    </message>
    <message>
        <source>Drawn from data read %1</source>
        <translation>Gezeichnet aus den Daten vom %1</translation>
    </message>
</context>
<context>
    <name>NodeScheduler</name>
    <message>
        <source>Download at startup</source>
        <translation>Beim Start herunterladen</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scheduled Updating</source>
        <translation>Geplante Aktualisierung</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message numerus="yes">
        <source>Each change applies to all %n items of this section.</source>
        <translation>
            <numerusform>Die Änderung gilt für das einzige Element dieses Abschnitts.</numerusform>
            <numerusform>Jede Änderung gilt für alle %n Elemente dieses Abschnitts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scheduled Updating for &quot;%1&quot;</source>
        <translation>Geplante Aktualisierung für „%1“</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Could not save the notifications&apos; state to &quot;%1&quot;</source>
        <translation>Der Zustand der Benachrichtigungen konnte nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Notification: %1. %2</source>
        <translation>Benachrichtigung: %1. %2</translation>
    </message>
    <message>
        <source>The notifications&apos; state &quot;%1&quot; is damaged and could not be set aside; the notifications start afresh</source>
        <translation>Der Zustand der Benachrichtigungen „%1“ ist beschädigt und konnte nicht beiseitegelegt werden; die Benachrichtigungen beginnen von vorn</translation>
    </message>
    <message>
        <source>The notifications&apos; state &quot;%1&quot; is damaged; it is set aside as &quot;%2&quot; and the notifications start afresh</source>
        <translation>Der Zustand der Benachrichtigungen „%1“ ist beschädigt; er wird als „%2“ beiseitegelegt, und die Benachrichtigungen beginnen von vorn</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>estimated from Kp %1 at %2, no fresh aurora grid</source>
        <translation>geschätzt aus Kp %1 um %2, keine aktuelle Polarlichtkarte</translation>
    </message>
    <message>
        <source>OVATION forecast for %1</source>
        <translation>OVATION-Vorhersage für %1</translation>
    </message>
    <message>
        <source>%1% chance of seeing an aurora (%2); %3</source>
        <translation>%1 % Wahrscheinlichkeit für Polarlicht (%2); %3</translation>
    </message>
    <message>
        <source>Kp reached %1 at %2; aurora may be seen down to about %3 degrees geomagnetic latitude</source>
        <translation>Kp erreichte %1 um %2; Polarlicht ist bis hinab zu etwa %3 Grad geomagnetischer Breite möglich</translation>
    </message>
    <message>
        <source>Kp reached %1 at %2</source>
        <translation>Kp erreichte %1 um %2</translation>
    </message>
    <message>
        <source>%1 is forecast</source>
        <translation>%1 vorhergesagt</translation>
    </message>
    <message>
        <source>NOAA&apos;s scales show a radio blackout R%1 since %2</source>
        <translation>Die NOAA-Skalen zeigen seit %2 einen Funkausfall R%1</translation>
    </message>
    <message>
        <source>X-ray flux reached %1 at %2</source>
        <translation>Der Röntgenfluss erreichte %1 um %2</translation>
    </message>
    <message>
        <source>Solar radiation storm level S%1 since %2</source>
        <translation>Strahlungssturm der Stufe S%1 seit %2</translation>
    </message>
    <message>
        <source>Bz reached %1 nT at %2</source>
        <translation>Bz erreichte %1 nT um %2</translation>
    </message>
    <message>
        <source>Solar wind speed reached %1 km/s at %2</source>
        <translation>Die Sonnenwindgeschwindigkeit erreichte %1 km/s um %2</translation>
    </message>
    <message>
        <source>%1 chance of seeing an aurora at %2</source>
        <translation>%1 Wahrscheinlichkeit für Polarlicht um %2</translation>
    </message>
    <message>
        <source>Geomagnetic activity (%1)</source>
        <translation>Geomagnetische Aktivität (%1)</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 (%2)</source>
        <translation>Geomagnetischer Sturm G%1 (%2)</translation>
    </message>
    <message>
        <source>Geomagnetic activity forecast (%1)</source>
        <translation>Geomagnetische Aktivität vorhergesagt (%1)</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 forecast (%2)</source>
        <translation>Geomagnetischer Sturm G%1 vorhergesagt (%2)</translation>
    </message>
    <message>
        <source>Solar flare: radio blackout R%1</source>
        <translation>Sonneneruption: Funkausfall R%1</translation>
    </message>
    <message>
        <source>Solar flare %1 (R%2)</source>
        <translation>Sonneneruption %1 (R%2)</translation>
    </message>
    <message>
        <source>Solar radiation storm S%1</source>
        <translation>Strahlungssturm S%1</translation>
    </message>
    <message>
        <source>Bz south (%1 nT)</source>
        <translation>Bz südwärts (%1 nT)</translation>
    </message>
    <message>
        <source>Fast solar wind (%1 km/s)</source>
        <translation>Schneller Sonnenwind (%1 km/s)</translation>
    </message>
    <message>
        <source>Aurora likely at %1: %2</source>
        <translation>Polarlicht wahrscheinlich in %1: %2</translation>
    </message>
    <message>
        <source>G%1 on %2</source>
        <translation>G%1 am %2</translation>
    </message>
    <message>
        <source>%1 (estimate)</source>
        <translation>%1 (Schätzung)</translation>
    </message>
    <message>
        <source>NOAA %1, serial %2, issued %3</source>
        <translation>NOAA %1, Seriennummer %2, ausgegeben %3</translation>
    </message>
    <message numerus="yes">
        <source>%n notifications during the quiet hours</source>
        <translation>
            <numerusform>%n Benachrichtigung während der Ruhezeit</numerusform>
            <numerusform>%n Benachrichtigungen während der Ruhezeit</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated Kp reached %1 at %2; aurora may be seen down to about %3 degrees geomagnetic latitude</source>
        <translation>Geschätzter Kp erreichte %1 um %2; Polarlicht ist bis hinab zu etwa %3 Grad geomagnetischer Breite möglich</translation>
    </message>
    <message>
        <source>Estimated Kp reached %1 at %2</source>
        <translation>Geschätzter Kp erreichte %1 um %2</translation>
    </message>
    <message>
        <source>estimated Kp %1</source>
        <translation>geschätzter Kp %1</translation>
    </message>
    <message>
        <source>Aurora likely tonight at %1, %2–%3</source>
        <translation>Polarlicht heute Nacht wahrscheinlich in %1, %2–%3</translation>
    </message>
    <message>
        <source>Aurora possible tonight at %1, %2–%3</source>
        <translation>Polarlicht heute Nacht möglich in %1, %2–%3</translation>
    </message>
    <message>
        <source>Radio blackout at %1: up to %2</source>
        <translation>Funkausfall in %1: bis %2</translation>
    </message>
    <message>
        <source>The flare&apos;s absorption blacks out HF radio up to %1 on the sunlit side, at its highest at %2 (since %3)</source>
        <translation>Die Dämpfung durch den Flare legt den Kurzwellenfunk auf der Tagseite bis %1 lahm, am stärksten um %2 (seit %3)</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>minor</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>%1 (below R1)</source>
        <translation>%1 (unter R1)</translation>
    </message>
    <message>
        <source>%1 (R%2, %3)</source>
        <translation>%1 (R%2, %3)</translation>
    </message>
    <message>
        <source>Show desktop &amp;notifications when the space weather crosses these levels</source>
        <translation>&amp;Desktop-Benachrichtigungen zeigen, wenn das Weltraumwetter diese Stufen erreicht</translation>
    </message>
    <message>
        <source>Also when a storm of that level is fore&amp;cast</source>
        <translation>Auch wenn ein Sturm dieser Stufe &amp;vorhergesagt wird</translation>
    </message>
    <message>
        <source>S%1 (%2)</source>
        <translation>S%1 (%2)</translation>
    </message>
    <message>
        <source> nT</source>
        <translation> nT</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source> km/s</source>
        <translation> km/s</translation>
    </message>
    <message>
        <source>&amp;Those whose scale reaches these levels</source>
        <translation>Nur &amp;jene, deren Skala diese Stufen erreicht</translation>
    </message>
    <message>
        <source>A&amp;ll of them, scale or not</source>
        <translation>A&amp;lle, mit oder ohne Skala</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Start Corvalet at log&amp;in, in the panel</source>
        <translation>Corvalet bei der Anmeldung im &amp;Panel starten</translation>
    </message>
    <message>
        <source>&amp;Kp at least:</source>
        <translation>&amp;Kp mindestens:</translation>
    </message>
    <message>
        <source>&amp;Flares, X-ray class:</source>
        <translation>&amp;Eruptionen, Röntgenklasse:</translation>
    </message>
    <message>
        <source>&amp;Radiation, at least:</source>
        <translation>St&amp;rahlung, mindestens:</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>Solar wind &amp;Bz at or below:</source>
        <translation>Sonnenwind-B&amp;z höchstens:</translation>
    </message>
    <message>
        <source>Solar wind &amp;speed at least:</source>
        <translation>Sonnenwind-&amp;Geschwindigkeit mindestens:</translation>
    </message>
    <message>
        <source>NOAA&apos;s messages:</source>
        <translation>NOAA-Meldungen:</translation>
    </message>
    <message>
        <source>&amp;Aurora chance at least:</source>
        <translation>Polarlicht-&amp;Wahrscheinlichkeit mindestens:</translation>
    </message>
    <message>
        <source>at your place, only while it is dark</source>
        <translation>an Ihrem Ort, nur bei Dunkelheit</translation>
    </message>
    <message>
        <source>&amp;Quiet hours:</source>
        <translation>R&amp;uhezeit:</translation>
    </message>
    <message>
        <source>What comes in them is shown as one summary when they end.</source>
        <translation>Was in dieser Zeit eintrifft, erscheint an ihrem Ende in einer Zusammenfassung.</translation>
    </message>
    <message>
        <source>At login:</source>
        <translation>Bei der Anmeldung:</translation>
    </message>
    <message>
        <source>G%1, %2 storm</source>
        <translation>G%1, geomagnetischer Sturm (%2)</translation>
    </message>
    <message>
        <source>below storm level (G1 is Kp 5)</source>
        <translation>unter Sturmstärke (G1 ist Kp 5)</translation>
    </message>
    <message>
        <source>Needs your place: &lt;a href=&quot;place&quot;&gt;set it on the General page&lt;/a&gt;.</source>
        <translation>Braucht Ihren Ort: &lt;a href=&quot;place&quot;&gt;auf der Seite „Allgemein“ festlegen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The &amp;evening before an eclipse seen from your place</source>
        <translation>Am Abend vor einer &amp;Finsternis, die an Ihrem Ort zu sehen ist</translation>
    </message>
    <message>
        <source>Eclipses:</source>
        <translation>Finsternisse:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>When an aurora is likely</source>
        <translation>Wenn Polarlicht wahrscheinlich ist</translation>
    </message>
    <message>
        <source>When an aurora is possible</source>
        <translation>Wenn Polarlicht möglich ist</translation>
    </message>
    <message>
        <source>A&amp;urora tonight:</source>
        <translation>Polarlicht heute &amp;Nacht:</translation>
    </message>
    <message>
        <source>once a night, from noon</source>
        <translation>einmal pro Nacht, ab Mittag</translation>
    </message>
    <message>
        <source>When it reaches</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>&amp;HF radio blackout:</source>
        <translation>KW-Funkau&amp;sfall:</translation>
    </message>
    <message>
        <source>at your place, on the sunlit side</source>
        <translation>an Ihrem Ort, auf der Tagseite</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Show Corvalet</source>
        <translation>Corvalet anzeigen</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Alles aktualisieren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Das Bild konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Pictures cannot be saved in the &quot;%1&quot; format. Choose a name that ends in .png or .jpg, for example.</source>
        <translation>Bilder können nicht im Format „%1“ gespeichert werden. Wählen Sie einen Namen, der zum Beispiel auf .png oder .jpg endet.</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>No coordinates given; type them as &quot;48.85, 2.35&quot; or &quot;48.85 N 2.35 E&quot;.</source>
        <translation>Keine Koordinaten angegeben; schreiben Sie sie als „48.85, 2.35“ oder „48.85 N 2.35 E“.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a latitude and a longitude; type them as &quot;48.85, 2.35&quot; or &quot;48.85 N 2.35 E&quot;.</source>
        <translation>„%1“ lässt sich nicht als Breite und Länge lesen; schreiben Sie die Koordinaten als „48.85, 2.35“ oder „48.85 N 2.35 E“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the latitude takes N or S and the longitude E or W.</source>
        <translation>„%1“: Zur Breite gehört N oder S, zur Länge E oder W.</translation>
    </message>
    <message>
        <source>N or S</source>
        <translation>N oder S</translation>
    </message>
    <message>
        <source>E or W</source>
        <translation>E oder W</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: give a minus sign or a letter (%2), not both.</source>
        <translation>„%1“: Geben Sie ein Minuszeichen oder einen Buchstaben (%2) an, nicht beides.</translation>
    </message>
    <message>
        <source>The latitude %1 is beyond the poles; it goes from 90 S to 90 N.</source>
        <translation>Die Breite %1 liegt jenseits der Pole; sie reicht von 90 S bis 90 N.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range; it goes from 180 W to 180 E.</source>
        <translation>Die Länge %1 liegt außerhalb des Bereichs; sie reicht von 180 W bis 180 E.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>&amp;Log errors only</source>
        <translation>Nur &amp;Fehler protokollieren</translation>
    </message>
    <message>
        <source>&amp;Beep on errors</source>
        <translation>Bei Fehlern einen &amp;Ton ausgeben</translation>
    </message>
    <message>
        <source>&amp;Download missing data when shown</source>
        <translation>Fehlende Daten beim Anzeigen &amp;herunterladen</translation>
    </message>
    <message>
        <source>Show the Moon as seen from the &amp;southern hemisphere</source>
        <translation>Den Mond wie von der &amp;Südhalbkugel aus zeigen</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Im &amp;Panel anzeigen</translation>
    </message>
    <message>
        <source>Clea&amp;r Place</source>
        <translation>&amp;Ort löschen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Download &amp;time-out (seconds):</source>
        <translation>&amp;Zeitlimit für Downloads (Sekunden):</translation>
    </message>
    <message>
        <source>Earlier copies &amp;kept per picture:</source>
        <translation>Frühere &amp;Kopien je Bild:</translation>
    </message>
    <message>
        <source>Room for all &amp;earlier copies (MB):</source>
        <translation>Speicherplatz für alle früheren Kopien (&amp;MB):</translation>
    </message>
    <message>
        <source>Choose a city…</source>
        <translation>Stadt wählen…</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>48.85, 2.35  or  48.85 N 2.35 E</source>
        <translation>48.85, 2.35  oder  48.85 N 2.35 E</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>C&amp;ity:</source>
        <translation>Sta&amp;dt:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>Koordinat&amp;en:</translation>
    </message>
    <message>
        <source>Moonrise, moonset and the Sun are worked out for %1.</source>
        <translation>Mondaufgang, Monduntergang und Sonne werden für %1 berechnet.</translation>
    </message>
    <message>
        <source>No place yet: pick a city or type the coordinates (degrees, north and east positive).</source>
        <translation>Noch kein Ort: Wählen Sie eine Stadt oder geben Sie die Koordinaten ein (Grad, Nord und Ost positiv).</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>N&amp;otifications</source>
        <translation>&amp;Benachrichtigungen</translation>
    </message>
    <message>
        <source>Fetch the cloud forecast for this place from Open-Meteo (sends the place&apos;s latitude and longitude, rounded to 0.1°)</source>
        <translation>Die Wolkenvorhersage für diesen Ort von Open-Meteo abrufen (sendet Breite und Länge des Orts, auf 0,1° gerundet)</translation>
    </message>
    <message>
        <source>Sho&amp;w radio conditions</source>
        <translation>Funkbedin&amp;gungen anzeigen</translation>
    </message>
    <message>
        <source>The HF radio conditions at your place: the solar flux, the A and K indices and how far up the bands a flare blacks out radio</source>
        <translation>Die Kurzwellen-Funkbedingungen an Ihrem Ort: der Solarflux, die A- und K-Indizes und wie weit hinauf ein Flare die Bänder ausfallen lässt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>Radio</name>
    <message>
        <source>HF: night side, no flare absorption</source>
        <translation>KW: Nachtseite, keine Dämpfung durch Flares</translation>
    </message>
    <message>
        <source>HF: no flare absorption here</source>
        <translation>KW: hier keine Dämpfung durch Flares</translation>
    </message>
    <message>
        <source>HF: absorption up to %1 MHz here%2</source>
        <translation>KW: Dämpfung hier bis %1 MHz%2</translation>
    </message>
    <message>
        <source>Solar flux %1, A %2, K %3</source>
        <translation>Solarflux %1, A %2, K %3</translation>
    </message>
</context>
<context>
    <name>RadioNowPanel</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>Radio now</source>
        <translation>Funk jetzt</translation>
    </message>
    <message>
        <source>Solar flux and A index:</source>
        <translation>Solarflux und A-Index:</translation>
    </message>
    <message>
        <source>K index:</source>
        <translation>K-Index:</translation>
    </message>
    <message>
        <source>Radio blackouts now:</source>
        <translation>Funkausfälle jetzt:</translation>
    </message>
    <message>
        <source>Flare absorption here:</source>
        <translation>Flare-Absorption hier:</translation>
    </message>
    <message>
        <source>NOAA&apos;s radio blackout scale, from the X-ray flux</source>
        <translation>Die NOAA-Skala der Funkausfälle, aus dem Röntgenfluss</translation>
    </message>
    <message>
        <source>ddd d MMM HH:mm</source>
        <comment>a time of Radio now, as Qt&apos;s format</comment>
        <translation>ddd d. MMM HH:mm</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>No geophysical alert message yet: it comes with the bulletins.</source>
        <translation>Noch keine geophysikalische Warnmeldung: Sie kommt mit den Bulletins.</translation>
    </message>
    <message>
        <source>The geophysical alert message cannot be read: %1</source>
        <translation>Die geophysikalische Warnmeldung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a day of Radio now, as Qt&apos;s format</comment>
        <translation>ddd d. MMM</translation>
    </message>
    <message>
        <source>Solar flux %1, A index %2, for %3</source>
        <translation>Solarflux %1, A-Index %2, für %3</translation>
    </message>
    <message>
        <source>From WWV&apos;s geophysical alert message of %1</source>
        <translation>Aus der geophysikalischen Warnmeldung von WWV vom %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;place&quot;&gt;Set your place&lt;/a&gt; in the preferences to see how far up the bands a flare reaches there.</source>
        <translation>&lt;a href=&quot;place&quot;&gt;Legen Sie Ihren Ort&lt;/a&gt; in den Einstellungen fest, um zu sehen, wie weit ein Flare dort in die Bänder hinaufreicht.</translation>
    </message>
    <message>
        <source>unknown: no X-ray reading yet</source>
        <translation>unbekannt: noch kein Röntgenwert</translation>
    </message>
    <message>
        <source>night side, no flare absorption</source>
        <translation>Nachtseite, keine Flare-Absorption</translation>
    </message>
    <message>
        <source>up to %1 MHz</source>
        <translation>bis %1 MHz</translation>
    </message>
    <message>
        <source>X-ray flux:</source>
        <translation>Röntgenfluss:</translation>
    </message>
</context>
<context>
    <name>RecentEventsWindow</name>
    <message>
        <source>Recent Events</source>
        <translation>Letzte Ereignisse</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;No events yet&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A storm, flare or other event that reaches your notification levels is listed here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Noch keine Ereignisse&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Sturm, eine Sonneneruption oder ein anderes Ereignis, das Ihre Benachrichtigungsstufen erreicht, erscheint hier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Began</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Höhepunkt</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>ongoing</source>
        <translation>andauernd</translation>
    </message>
    <message>
        <source>Geomagnetic storm</source>
        <translation>Geomagnetischer Sturm</translation>
    </message>
    <message>
        <source>Storm forecast</source>
        <translation>Sturmvorhersage</translation>
    </message>
    <message>
        <source>Solar flare</source>
        <translation>Sonneneruption</translation>
    </message>
    <message>
        <source>Radiation storm</source>
        <translation>Strahlungssturm</translation>
    </message>
    <message>
        <source>Bz south</source>
        <translation>Bz südwärts</translation>
    </message>
    <message>
        <source>Fast solar wind</source>
        <translation>Schneller Sonnenwind</translation>
    </message>
    <message>
        <source>NOAA message</source>
        <translation>NOAA-Meldung</translation>
    </message>
    <message>
        <source>Aurora at your place</source>
        <translation>Polarlicht an Ihrem Ort</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Radio blackout at your place</source>
        <translation>Funkausfall an Ihrem Ort</translation>
    </message>
</context>
<context>
    <name>RecordPreferencesPage</name>
    <message>
        <source>C&amp;lear the record…</source>
        <translation>Aufzeichnung &amp;leeren…</translation>
    </message>
    <message>
        <source>Corvalet keeps the measurements the feeds deliver, for the Conditions view&apos;s longer ranges. Empty Cache leaves them.</source>
        <translation>Corvalet bewahrt die Messwerte der Datenströme auf, für die längeren Zeiträume der Lageansicht. „Cache leeren“ lässt sie bestehen.</translation>
    </message>
    <message>
        <source>&amp;Keep measurements for (days):</source>
        <translation>Messwerte aufbewahren für (&amp;Tage):</translation>
    </message>
    <message>
        <source>Clear the Record</source>
        <translation>Aufzeichnung leeren</translation>
    </message>
    <message>
        <source>Do you really want to remove every recorded measurement?</source>
        <translation>Möchten Sie wirklich alle aufgezeichneten Messwerte entfernen?</translation>
    </message>
    <message>
        <source>The feeds hold only the last day: the longer ranges fill again as Corvalet runs.</source>
        <translation>Die Datenströme enthalten nur den letzten Tag: Die längeren Zeiträume füllen sich wieder, während Corvalet läuft.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ResourceFolder</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language (de, fr), which the names of the texts and pictures written in it carry: DefaultDescription.de.txt</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>SkyTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: none this day (the Moon is up all day)</source>
        <translation>%1: keiner an diesem Tag (der Mond steht den ganzen Tag über dem Horizont)</translation>
    </message>
    <message>
        <source>%1: none this day (the Moon is down all day)</source>
        <translation>%1: keiner an diesem Tag (der Mond steht den ganzen Tag unter dem Horizont)</translation>
    </message>
    <message>
        <source>%1: none this day</source>
        <translation>%1: keiner an diesem Tag</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>Die Sonne steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>Die Sonne steht den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Sunrise: %1</source>
        <translation>Sonnenaufgang: %1</translation>
    </message>
    <message>
        <source>Sunset: %1</source>
        <translation>Sonnenuntergang: %1</translation>
    </message>
    <message>
        <source>Not dark this day (the Sun stays above -12°)</source>
        <translation>An diesem Tag nicht dunkel (die Sonne bleibt über -12°)</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) all day</source>
        <translation>Den ganzen Tag dunkel (Sonne unter -12°)</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) until %1 and from %2</source>
        <translation>Dunkel (Sonne unter -12°) bis %1 und ab %2</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) until %1</source>
        <translation>Dunkel (Sonne unter -12°) bis %1</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) from %1</source>
        <translation>Dunkel (Sonne unter -12°) ab %1</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°)</source>
        <translation>Dunkel (Sonne unter -12°)</translation>
    </message>
    <message>
        <source>%1° above the horizon</source>
        <translation>%1° über dem Horizont</translation>
    </message>
    <message>
        <source>%1° below the horizon</source>
        <translation>%1° unter dem Horizont</translation>
    </message>
    <message>
        <source>Moon at %1: %2, azimuth %3° (%4)</source>
        <translation>Mond um %1: %2, Azimut %3° (%4)</translation>
    </message>
    <message>
        <source>Sky at %1</source>
        <translation>Himmel bei %1</translation>
    </message>
    <message>
        <source>Sky over %1 (%2)</source>
        <translation>Himmel über %1 (%2)</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>No moonrise or moonset: the Moon is up all day</source>
        <translation>Kein Mondaufgang oder -untergang: Der Mond steht den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>No moonrise or moonset: the Moon is down all day</source>
        <translation>Kein Mondaufgang oder -untergang: Der Mond steht den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>%I:%M %p</source>
        <comment>strftime form of a time of day: %I hour of 12, %H hour of 24, %M minute, %p AM/PM</comment>
        <translation>%H:%M</translation>
    </message>
</context>
<context>
    <name>SpokenStatus</name>
    <message>
        <source>Idle</source>
        <translation>Untätig</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Herunterladen %1 %</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>Fetches every item of the definition files (by default those of the
resource folder) into the data folder, one download at a time per file.</source>
        <translation>Lädt jedes Element der Definitionsdateien (ohne Angabe die des
Ressourcenordners) in den Datenordner, je Datei ein Download nach dem anderen.</translation>
    </message>
    <message>
        <source>The resource folder to take the definition files from.</source>
        <translation>Der Ressourcenordner, aus dem die Definitionsdateien stammen.</translation>
    </message>
    <message>
        <source>A definition file to fetch (repeatable).</source>
        <translation>Eine abzurufende Definitionsdatei (wiederholbar).</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>use &quot;YYYY-MM-DD HH:MM&quot; or &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>verwenden Sie „YYYY-MM-DD HH:MM“ oder „YYYY-MM-DD HH:MM:SS“</translation>
    </message>
    <message>
        <source>cannot read date &quot;%1&quot;; %2</source>
        <translation>Datum „%1“ nicht lesbar; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist in the local time zone (a daylight-saving change skips it)</source>
        <translation>„%1“ gibt es in der lokalen Zeitzone nicht (die Zeitumstellung überspringt es)</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase, illumination, distance and age for a date.</source>
        <translation>Phase, Beleuchtung, Entfernung und Alter des Mondes zu einem Datum.</translation>
    </message>
    <message>
        <source>Local date &quot;YYYY-MM-DD HH:MM[:SS]&quot; (default: now).</source>
        <translation>Lokales Datum „YYYY-MM-DD HH:MM[:SS]“ (ohne Angabe: jetzt).</translation>
    </message>
    <message>
        <source>File with one local date per line.</source>
        <translation>Datei mit einem lokalen Datum je Zeile.</translation>
    </message>
    <message>
        <source>The phase calendar of one month &quot;YYYY-MM&quot; of local days.</source>
        <translation>Der Phasenkalender eines Monats „YYYY-MM“ in lokalen Tagen.</translation>
    </message>
    <message>
        <source>Southern-hemisphere display.</source>
        <translation>Darstellung für die Südhalbkugel.</translation>
    </message>
    <message>
        <source>One JSON object per date.</source>
        <translation>Ein JSON-Objekt je Datum.</translation>
    </message>
    <message>
        <source>Moonrise, moonset, the Moon&apos;s altitude and azimuth, sunrise, sunset and darkness at &quot;LAT,LON&quot; (degrees, north and east positive; default: the place in the preferences).</source>
        <translation>Mondaufgang, Monduntergang, Höhe und Azimut des Mondes, Sonnenaufgang, Sonnenuntergang und Dunkelheit bei „LAT,LON“ (Grad, Nord und Ost positiv; ohne Angabe: der Ort aus den Einstellungen).</translation>
    </message>
    <message>
        <source>only one of --date, --dates and --month can be used</source>
        <translation>nur eine der Optionen --date, --dates und --month ist möglich</translation>
    </message>
    <message>
        <source>cannot read place: </source>
        <translation>Ort nicht lesbar: </translation>
    </message>
    <message>
        <source>cannot read month &quot;%1&quot;; use &quot;YYYY-MM&quot;</source>
        <translation>Monat „%1“ nicht lesbar; verwenden Sie „YYYY-MM“</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>Ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>Print the object of a waybar custom module.</source>
        <translation>Das Objekt eines waybar-Moduls (custom) ausgeben.</translation>
    </message>
    <message>
        <source>--json and --waybar cannot be used together</source>
        <translation>--json und --waybar sind nicht zusammen möglich</translation>
    </message>
    <message>
        <source>--resource-dir needs a value</source>
        <translation>--resource-dir braucht einen Wert</translation>
    </message>
    <message>
        <source>Reformats a bulletin for reading, as the bulletin view shows it, and writes
it to standard output as UTF-8.

FILE (standard input when absent) is read as Unicode when it begins with a
byte-order mark, else as UTF-8 when it is valid UTF-8, else as Mac OS Roman.
The file name chooses the reformatting: &quot;RSGA.txt&quot; the daily report,
&quot;WKHF.txt&quot; the weekly highlights, any other name the plain one.</source>
        <translation>Bereitet eine Meldung zum Lesen auf, wie die Meldungsansicht sie zeigt, und
schreibt sie als UTF-8 auf die Standardausgabe.

FILE (ohne Angabe die Standardeingabe) wird als Unicode gelesen, wenn es mit
einer Bytereihenfolge-Markierung beginnt, sonst als UTF-8, wenn es gültiges
UTF-8 ist, sonst als Mac OS Roman. Der Dateiname wählt die Aufbereitung:
„RSGA.txt“ den Tagesbericht, „WKHF.txt“ die Wochenübersicht, jeder andere
Name die einfache.</translation>
    </message>
    <message>
        <source>The bulletin&apos;s file name, which chooses the reformatting.</source>
        <translation>Der Dateiname der Meldung, der die Aufbereitung wählt.</translation>
    </message>
    <message>
        <source>The bulletin file (default: standard input).</source>
        <translation>Die Meldungsdatei (ohne Angabe: die Standardeingabe).</translation>
    </message>
    <message>
        <source>missing --file-name NAME</source>
        <translation>--file-name NAME fehlt</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of at least %2, not &quot;%3&quot;</source>
        <translation>--%1 braucht eine ganze Zahl von mindestens %2, nicht „%3“</translation>
    </message>
    <message>
        <source>Writes an item&apos;s history, its kept copies oldest first and then its current
picture, as an animated WebP (FILE ending in .webp) or a folder of PNG frames.</source>
        <translation>Schreibt den Verlauf eines Elements, die aufbewahrten Kopien (die älteste zuerst)
und dann das aktuelle Bild, als animiertes WebP (FILE endet auf .webp) oder als
Ordner mit PNG-Einzelbildern.</translation>
    </message>
    <message>
        <source>The item&apos;s file name (DestFileName).</source>
        <translation>Der Dateiname des Elements (DestFileName).</translation>
    </message>
    <message>
        <source>The .webp file, or the folder for PNG frames, to write.</source>
        <translation>Die zu schreibende .webp-Datei oder der Ordner für die PNG-Einzelbilder.</translation>
    </message>
    <message>
        <source>The frames&apos; width in pixels (default: the pictures&apos; own).</source>
        <translation>Die Breite der Einzelbilder in Pixeln (ohne Angabe: die der Bilder).</translation>
    </message>
    <message>
        <source>Frames a second (default 4).</source>
        <translation>Bilder je Sekunde (ohne Angabe 4).</translation>
    </message>
    <message>
        <source>Only the newest N frames.</source>
        <translation>Nur die neuesten N Bilder.</translation>
    </message>
    <message>
        <source>--item and --out are needed</source>
        <translation>--item und --out werden gebraucht</translation>
    </message>
    <message>
        <source>--item takes a file name, not &quot;%1&quot;</source>
        <translation>--item erwartet einen Dateinamen, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot read date &quot;%1&quot;; %2 or a UTC time &quot;YYYY-MM-DDTHH:MM[:SS]Z&quot;</source>
        <translation>Datum „%1“ nicht lesbar; %2 oder eine UTC-Zeit „YYYY-MM-DDTHH:MM[:SS]Z“</translation>
    </message>
    <message>
        <source>The next eclipses of the Sun and the Moon, with what the place sees of them.</source>
        <translation>Die nächsten Sonnen- und Mondfinsternisse und was der Ort davon sieht.</translation>
    </message>
    <message>
        <source>With --eclipses: from this local date, or a UTC time ending in Z (default: now).</source>
        <translation>Mit --eclipses: ab diesem lokalen Datum oder einer UTC-Zeit mit Z am Ende (Vorgabe: jetzt).</translation>
    </message>
    <message>
        <source>With --eclipses: how many, 1 to 50 (default: 5).</source>
        <translation>Mit --eclipses: wie viele, 1 bis 50 (Vorgabe: 5).</translation>
    </message>
    <message>
        <source>--eclipses cannot be used with --date, --dates or --month</source>
        <translation>--eclipses geht nicht zusammen mit --date, --dates oder --month</translation>
    </message>
    <message>
        <source>--from and --count go with --eclipses</source>
        <translation>--from und --count gehören zu --eclipses</translation>
    </message>
    <message>
        <source>cannot read count &quot;%1&quot;; use a whole number from 1 to %2</source>
        <translation>Anzahl „%1“ nicht lesbar; eine ganze Zahl von 1 bis %2 angeben</translation>
    </message>
    <message>
        <source>Prints a series of the measurement record as CSV (time,value,source; times in
UTC). NAME is one of %1.</source>
        <translation>Gibt eine Reihe der Messwert-Aufzeichnung als CSV aus (time,value,source;
Zeiten in UTC). NAME ist eine von %1.</translation>
    </message>
    <message>
        <source>The last N days (default: 1).</source>
        <translation>Die letzten N Tage (ohne Angabe: 1).</translation>
    </message>
    <message>
        <source>From this date or UTC time on (2026-11-03, 2026-11-03T12:00:00Z).</source>
        <translation>Ab diesem Datum oder dieser UTC-Zeit (2026-11-03, 2026-11-03T12:00:00Z).</translation>
    </message>
    <message>
        <source>The resource folder, as for the other subcommands.</source>
        <translation>Der Ressourcenordner, wie bei den anderen Unterbefehlen.</translation>
    </message>
    <message>
        <source>The series.</source>
        <translation>Die Reihe.</translation>
    </message>
    <message>
        <source>missing NAME (one of %1)</source>
        <translation>NAME fehlt (eine von %1)</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot; (one of %2)</source>
        <translation>unbekannte Reihe „%1“ (eine von %2)</translation>
    </message>
    <message>
        <source>--days and --since cannot be used together</source>
        <translation>--days und --since sind nicht zusammen möglich</translation>
    </message>
    <message>
        <source>--days takes a whole number from 1 to 3650</source>
        <translation>--days erwartet eine ganze Zahl von 1 bis 3650</translation>
    </message>
    <message>
        <source>--since takes a date (2026-11-03) or a UTC time (2026-11-03T12:00:00Z)</source>
        <translation>--since erwartet ein Datum (2026-11-03) oder eine UTC-Zeit (2026-11-03T12:00:00Z)</translation>
    </message>
    <message>
        <source>Prints the space-weather conditions from the feeds&apos; copies in the data folder
(no network unless --fetch), one line per value with its age, and the HF radio
conditions from the bulletins&apos; copies.</source>
        <translation>Gibt das Weltraumwetter aus den Kopien der Datenquellen im Datenordner aus
(ohne Netz, außer mit --fetch), eine Zeile je Wert mit seinem Alter, und die
Kurzwellen-Funkbedingungen aus den Kopien der Bulletins.</translation>
    </message>
    <message>
        <source>The resource folder to take DataNow.plist and DataAlerts.plist from.</source>
        <translation>Der Ressourcenordner, aus dem DataNow.plist und DataAlerts.plist stammen.</translation>
    </message>
    <message>
        <source>Download the feeds and the radio bulletins first and store them.</source>
        <translation>Die Datenquellen und die Funk-Bulletins zuerst herunterladen und speichern.</translation>
    </message>
</context>
<context>
    <name>Timelapse</name>
    <message>
        <source>no frame can be read</source>
        <translation>kein Bild ist lesbar</translation>
    </message>
    <message>
        <source>the WebP encoder could not be set up</source>
        <translation>der WebP-Encoder ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>%1 is a link; name the folder itself</source>
        <translation>%1 ist eine Verknüpfung; bitte den Ordner selbst angeben</translation>
    </message>
    <message>
        <source>%1 exists and is not a folder</source>
        <translation>%1 existiert und ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot make a folder beside %1: %2</source>
        <translation>neben %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot encode frame %1</source>
        <translation>Bild %1 kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot move the frames into %1: %2</source>
        <translation>die Bilder können nicht nach %1 verschoben werden: %2</translation>
    </message>
    <message>
        <source>cannot remove the earlier frame %1</source>
        <translation>das frühere Bild %1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>removed an earlier frame from %1</source>
        <translation>ein früheres Bild aus %1 entfernt</translation>
    </message>
    <message>
        <source>removed %1 earlier frames from %2</source>
        <translation>%1 frühere Bilder aus %2 entfernt</translation>
    </message>
    <message>
        <source>a width of %1 is more than the frames may take: lowered to %2</source>
        <translation>eine Breite von %1 ist mehr, als die Bilder haben dürfen: auf %2 verringert</translation>
    </message>
</context>
<context>
    <name>TimelapsePlayer</name>
    <message>
        <source>Time-lapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> B/s</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Export Animation...</source>
        <translation>Animation exportieren …</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>Animated WebP</source>
        <translation>Animiertes WebP</translation>
    </message>
    <message>
        <source>Folder of PNG frames</source>
        <translation>Ordner mit PNG-Einzelbildern</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Draw each frame&apos;s time in a corner</source>
        <translation>Die Zeit jedes Bildes in eine Ecke schreiben</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Animated WebP (*.webp)</source>
        <translation>Animiertes WebP (*.webp)</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Animation wird exportiert …</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>The animation could not be written as &quot;%1&quot;.</source>
        <translation>Die Animation konnte nicht als „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1: this copy cannot be read, it is skipped</source>
        <translation>%1: Diese Kopie ist nicht lesbar und wird übersprungen</translation>
    </message>
    <message>
        <source>%1 (unreadable)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>The animation was written to &quot;%1&quot;.</source>
        <translation>Die Animation wurde nach „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>%1 (%2 UTC)</source>
        <translation>%1 (%2 UTC)</translation>
    </message>
</context>
<context>
    <name>Tonight</name>
    <message>
        <source>likely</source>
        <translation>wahrscheinlich</translation>
    </message>
    <message>
        <source>possible</source>
        <translation>möglich</translation>
    </message>
    <message>
        <source>unlikely</source>
        <translation>unwahrscheinlich</translation>
    </message>
    <message>
        <source>Tonight: aurora unlikely</source>
        <translation>Heute Nacht: Polarlicht unwahrscheinlich</translation>
    </message>
    <message>
        <source>Tonight: aurora %1 %2–%3</source>
        <translation>Heute Nacht: Polarlicht %1 %2–%3</translation>
    </message>
    <message>
        <source> if clear</source>
        <translation> bei klarem Himmel</translation>
    </message>
    <message>
        <source>clouds %1%</source>
        <translation>Wolken %1 %</translation>
    </message>
    <message>
        <source>clouds unknown</source>
        <translation>Wolken unbekannt</translation>
    </message>
    <message>
        <source>Aurora tonight: %1</source>
        <translation>Polarlicht heute Nacht: %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Flexibler Abstand</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Werkzeugleiste anpassen…</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizer</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Restore De&amp;fault</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Available items:</source>
        <translation>Verfügbare Elemente:</translation>
    </message>
    <message>
        <source>Toolbar items:</source>
        <translation>Elemente der Werkzeugleiste:</translation>
    </message>
</context>
</TS>
