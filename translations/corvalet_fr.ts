<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Corvalet home page</source>
        <translation>Site de Corvalet</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Nous écrire</translation>
    </message>
    <message>
        <source>Make a donation</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>A free planetarium</source>
        <translation>Un planétarium libre</translation>
    </message>
    <message>
        <source>Space weather news</source>
        <translation>Actualités de la météo de l’espace</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Space weather and the Moon on the desktop.</source>
        <translation>La météo de l’espace et la Lune sur le bureau.</translation>
    </message>
    <message>
        <source>GNU General Public License</source>
        <translation>Licence publique générale GNU</translation>
    </message>
    <message>
        <source>Licence text</source>
        <translation>Texte de la licence</translation>
    </message>
    <message>
        <source>%1 is free software under the GNU General Public License, version 3 or later.</source>
        <translation>%1 est un logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Icône de %1</translation>
    </message>
    <message>
        <source>Shows the licence&apos;s text</source>
        <translation>Affiche le texte de la licence</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>More items</source>
        <translation>Autres éléments</translation>
    </message>
</context>
<context>
    <name>ActivityLog</name>
    <message>
        <source>Activity Log</source>
        <translation>Journal d’activité</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entrées du journal</translation>
    </message>
</context>
<context>
    <name>AuroraHeader</name>
    <message>
        <source>Set P&amp;lace…</source>
        <translation>Choisir le l&amp;ieu…</translation>
    </message>
    <message>
        <source>Choose a city or type your coordinates in the preferences</source>
        <translation>Choisissez une ville ou saisissez vos coordonnées dans les préférences</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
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
        <translation>Nuages</translation>
    </message>
</context>
<context>
    <name>AuroraHere</name>
    <message>
        <source>the aurora grid is %1 old</source>
        <translation>la carte des aurores date de %1</translation>
    </message>
    <message>
        <source>no aurora grid yet</source>
        <translation>pas encore de carte des aurores</translation>
    </message>
    <message>
        <source>An estimate from Kp %1 at %2° geomagnetic latitude: %3</source>
        <translation>Estimation d’après le Kp %1 à %2° de latitude géomagnétique : %3</translation>
    </message>
    <message>
        <source>OVATION forecast for %1; %2</source>
        <translation>Prévision OVATION pour %1 ; %2</translation>
    </message>
    <message>
        <source>dark until %1</source>
        <translation>nuit noire jusqu’à %1</translation>
    </message>
    <message>
        <source>dark all day</source>
        <translation>nuit noire toute la journée</translation>
    </message>
    <message>
        <source>dark from %1</source>
        <translation>nuit noire à partir de %1</translation>
    </message>
    <message>
        <source>no darkness today</source>
        <translation>pas de nuit noire aujourd’hui</translation>
    </message>
    <message>
        <source>Aurora here: set a place</source>
        <translation>Aurore : choisir un lieu</translation>
    </message>
    <message>
        <source>Choose your place in the preferences to see the chance of an aurora there</source>
        <translation>Choisissez votre lieu dans les préférences pour y voir la probabilité d’une aurore polaire</translation>
    </message>
    <message>
        <source>Aurora here –</source>
        <translation>Aurore –</translation>
    </message>
    <message>
        <source>Neither the aurora grid nor Kp downloaded yet</source>
        <translation>Ni la carte des aurores ni le Kp ne sont encore téléchargés</translation>
    </message>
    <message>
        <source>Aurora here: %1% (estimate)</source>
        <translation>Aurore : %1 % (estim.)</translation>
    </message>
    <message>
        <source>Aurora here: %1%</source>
        <translation>Aurore : %1 %</translation>
    </message>
    <message>
        <source>None while the Sun is less than 12° below the horizon</source>
        <translation>Aucune tant que le Soleil est à moins de 12° sous l’horizon</translation>
    </message>
</context>
<context>
    <name>AuroraMap</name>
    <message>
        <source>View line (estimate from Kp %1)</source>
        <translation>Ligne de visibilité (estimation d’après Kp %1)</translation>
    </message>
    <message>
        <source>View line: aurora 5° above the horizon</source>
        <translation>Ligne de visibilité : aurore à 5° au-dessus de l’horizon</translation>
    </message>
</context>
<context>
    <name>BulletinView</name>
    <message>
        <source>Reload First Bulletin</source>
        <translation>Recharger le premier bulletin</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Planification…</translation>
    </message>
    <message>
        <source>Download this bulletin again</source>
        <translation>Télécharger de nouveau ce bulletin</translation>
    </message>
    <message>
        <source>Stop downloading this bulletin</source>
        <translation>Arrêter le téléchargement de ce bulletin</translation>
    </message>
    <message>
        <source>When this bulletin is downloaded by itself</source>
        <translation>Quand ce bulletin est téléchargé automatiquement</translation>
    </message>
    <message>
        <source>Find in bulletin</source>
        <translation>Rechercher dans le bulletin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Reload &quot;%1&quot;</source>
        <translation>Recharger « %1 »</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Age: %1 (stale)</source>
        <translation>Âge : %1 (périmé)</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Âge : %1</translation>
    </message>
    <message>
        <source>Data not loaded. Press &quot;Reload&quot; to download current data.</source>
        <translation>Données non chargées. Cliquez sur « Recharger » pour télécharger les données actuelles.</translation>
    </message>
    <message>
        <source>Downloading data, please wait...</source>
        <translation>Téléchargement des données, veuillez patienter…</translation>
    </message>
    <message>
        <source>Bulletin</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Bulletin text</source>
        <translation>Texte du bulletin</translation>
    </message>
    <message>
        <source>Downloaded %1 ago</source>
        <translation>Téléchargé il y a %1</translation>
    </message>
</context>
<context>
    <name>CloudForecast</name>
    <message>
        <source>Clouds: Open-Meteo.com (CC BY 4.0)</source>
        <translation>Nuages : Open-Meteo.com (CC BY 4.0)</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>Older than %1 minutes</source>
        <translation>Date de plus de %1 minutes</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Pas encore téléchargé</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Wind %1 km/s</source>
        <translation>Vent %1 km/s</translation>
    </message>
    <message>
        <source>Density %1 p/cm³</source>
        <translation>Densité %1 p/cm³</translation>
    </message>
    <message>
        <source>Bz %1 nT south</source>
        <translation>Bz %1 nT sud</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Rayons X</translation>
    </message>
    <message>
        <source>X-ray %1</source>
        <translation>Rayons X %1</translation>
    </message>
    <message>
        <source>X-ray: no usable reading</source>
        <translation>Rayons X : aucune mesure exploitable</translation>
    </message>
    <message>
        <source>No usable reading</source>
        <translation>Aucune mesure exploitable</translation>
    </message>
    <message>
        <source>Flare</source>
        <translation>Éruption</translation>
    </message>
    <message>
        <source>Max %1</source>
        <translation>Max. %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Begin %1, end %2</source>
        <translation>Début : %1, fin : %2</translation>
    </message>
    <message>
        <source>Maximum %1</source>
        <translation>Maximum : %1</translation>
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
        <translation>%1 j</translation>
    </message>
    <message>
        <source>time unknown</source>
        <translation>heure inconnue</translation>
    </message>
    <message>
        <source>Kp %1 est.</source>
        <translation>Kp %1 est.</translation>
    </message>
    <message>
        <source>Kp %1 (estimate)</source>
        <translation>Kp %1 (estimation)</translation>
    </message>
    <message>
        <source>Estimated from the 1-minute data; G%1 if it holds</source>
        <translation>Estimé à partir des données à la minute ; G%1 s’il se maintient</translation>
    </message>
    <message>
        <source>Estimated from the 1-minute data</source>
        <translation>Estimé à partir des données à la minute</translation>
    </message>
</context>
<context>
    <name>ConditionsPlot</name>
    <message>
        <source>Conditions plots</source>
        <translation>Graphiques des conditions</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>local time</source>
        <translation>heure locale</translation>
    </message>
    <message>
        <source>Kp</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>Solar wind: speed (km/s), density (p/cm³)</source>
        <translation>Vent solaire : vitesse (km/s), densité (p/cm³)</translation>
    </message>
    <message>
        <source>Magnetic field: Bt, Bz GSM (nT)</source>
        <translation>Champ magnétique : Bt, Bz GSM (nT)</translation>
    </message>
    <message>
        <source>X-rays (W/m²): 0.1–0.8 nm, 0.05–0.4 nm</source>
        <translation>Rayons X (W/m²) : 0,1–0,8 nm, 0,05–0,4 nm</translation>
    </message>
    <message>
        <source>Protons ≥10 MeV (pfu)</source>
        <translation>Protons ≥10 MeV (pfu)</translation>
    </message>
    <message>
        <source>no data recorded in this range yet</source>
        <translation>rien d’enregistré sur cette période</translation>
    </message>
    <message>
        <source>recorded since %1</source>
        <translation>enregistré depuis %1</translation>
    </message>
    <message>
        <source>stale: %1</source>
        <translation>périmé : %1</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observé</translation>
    </message>
    <message>
        <source>estimated</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>prévu</translation>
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
        <translation>estimation à la minute %1</translation>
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
        <translation>court %1</translation>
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
        <translation>Événements</translation>
    </message>
    <message>
        <source>Recent events: the storms, flares and other events the notifications followed (also in Data &gt; Recent Events)</source>
        <translation>Événements récents : les orages, éruptions et autres événements suivis par les notifications (aussi dans Données &gt; Événements récents)</translation>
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
        <translation>6 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>Times in UTC rather than local time</source>
        <translation>Heures en UTC plutôt qu’en heure locale</translation>
    </message>
    <message>
        <source>The measurement record cannot be read: %1</source>
        <translation>L’enregistrement des mesures ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>No measurements recorded yet</source>
        <translation>Aucune mesure enregistrée pour l’instant</translation>
    </message>
    <message>
        <source>Space weather conditions</source>
        <translation>Conditions de la météo de l’espace</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>L’image n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The data could not be written to %1.</source>
        <translation>Les données n’ont pas pu être écrites dans %1.</translation>
    </message>
</context>
<context>
    <name>DaysAheadChart</name>
    <message>
        <source>ddd d MMM</source>
        <comment>a day of the days ahead, as Qt&apos;s date format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <source>%1: radio flux %2, A index %3, largest Kp %4</source>
        <translation>%1 : flux radio %2, indice A %3, Kp maximal %4</translation>
    </message>
    <message>
        <source>From the 27-day outlook, for the UTC day %1</source>
        <translation>D’après les prévisions à 27 jours, pour le jour UTC %1</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>%1: Kp %2 forecast%3</source>
        <translation>%1 : Kp %2 prévu%3</translation>
    </message>
    <message>
        <source>From the 3-day forecast</source>
        <translation>D’après la prévision à 3 jours</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>Radio flux 10.7 cm (sfu)</source>
        <translation>Flux radio 10,7 cm (sfu)</translation>
    </message>
    <message>
        <source>Kp, the next three days</source>
        <translation>Kp, les trois prochains jours</translation>
    </message>
    <message>
        <source>ddd d</source>
        <comment>a forecast day, as Qt&apos;s date format</comment>
        <translation>ddd d</translation>
    </message>
</context>
<context>
    <name>DaysAheadPanel</name>
    <message>
        <source>The days ahead</source>
        <translation>Les jours à venir</translation>
    </message>
    <message>
        <source>The 27-day outlook issued %1, by UTC day: each day coloured by its largest Kp, the line its radio flux.</source>
        <translation>Les prévisions à 27 jours émises le %1, par jour UTC : chaque jour a la couleur de son Kp maximal, la ligne montre son flux radio.</translation>
    </message>
    <message>
        <source>The last 27-day outlook (issued %1) ends before today.</source>
        <translation>Les dernières prévisions à 27 jours (émises le %1) s’arrêtent avant aujourd’hui.</translation>
    </message>
    <message>
        <source>No 27-day outlook yet: it comes with the bulletins.</source>
        <translation>Pas encore de prévisions à 27 jours : elles arrivent avec les bulletins.</translation>
    </message>
    <message>
        <source>The 27-day outlook cannot be read: %1</source>
        <translation>Les prévisions à 27 jours sont illisibles : %1</translation>
    </message>
    <message>
        <source>The last 3-day forecast (issued %1) ends before today.</source>
        <translation>La dernière prévision à 3 jours (émise le %1) s’arrête avant aujourd’hui.</translation>
    </message>
    <message>
        <source>No 3-day forecast yet: it comes with the bulletins.</source>
        <translation>Pas encore de prévision à 3 jours : elle arrive avec les bulletins.</translation>
    </message>
    <message>
        <source>The 3-day forecast cannot be read: %1</source>
        <translation>La prévision à 3 jours est illisible : %1</translation>
    </message>
</context>
<context>
    <name>DesktopApplication</name>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Reads definitions and pictures from &lt;dir&gt;.</source>
        <translation>Lit les définitions et les images dans &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Starts up, finishes launching, then shuts down and exits.</source>
        <translation>Démarre, termine le lancement, puis s’arrête et quitte.</translation>
    </message>
    <message>
        <source>Starts in the panel with the window hidden, when the panel icon is on (as at login); otherwise the window shows as usual.</source>
        <translation>Démarre dans le panneau, fenêtre cachée, quand l’icône du panneau est active (comme à l’ouverture de session) ; sinon la fenêtre s’affiche comme d’habitude.</translation>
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
        <translation>La météo de l’espace et la Lune sur le bureau.

Sous-commandes qui n’ont pas besoin d’affichage :
  corvalet moon [--help]      la Lune maintenant ou à une date donnée
  corvalet fetch [--help]     télécharger une fois chaque élément
  corvalet bulletin [--help]  un bulletin remis en forme pour la lecture
  corvalet timelapse [--help] l’historique d’un élément en animation
  corvalet now [--help]       la météo de l’espace en ce moment
  corvalet series [--help]    une série de l’enregistrement des mesures en CSV</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Desktop notifications cannot be shown: %1</source>
        <translation>Impossible d’afficher les notifications du bureau : %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
</context>
<context>
    <name>DownloadQueue</name>
    <message>
        <source>Queued...</source>
        <translation>En attente…</translation>
    </message>
</context>
<context>
    <name>DrawnItems</name>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>No aurora grid read yet</source>
        <translation>Aucune grille d’aurores lue pour l’instant</translation>
    </message>
    <message>
        <source>Estimate for the night of %1 from its highest Kp forecast, %2 (%3)</source>
        <translation>Estimation pour la nuit du %1 d’après le Kp prévu le plus haut, %2 (%3)</translation>
    </message>
    <message>
        <source>below G1</source>
        <translation>sous G1</translation>
    </message>
    <message>
        <source>The Kp forecast does not reach the night of %1</source>
        <translation>La prévision de Kp ne va pas jusqu’à la nuit du %1</translation>
    </message>
    <message>
        <source>OVATION forecast for %1 (%2 UTC), night side shaded</source>
        <translation>Prévision OVATION pour %1 (%2 UTC), côté nuit ombré</translation>
    </message>
</context>
<context>
    <name>EclipseReminder</name>
    <message>
        <source>MMMM dd</source>
        <extracomment>QLocale&apos;s format of a day of the month (&quot;April 08&quot;)</extracomment>
        <translation>dd MMMM</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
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
        <translation>%1 % du Soleil couvert à %2</translation>
    </message>
    <message>
        <source>%1% of the Moon in the Earth&apos;s penumbra at %2</source>
        <translation>%1 % de la Lune dans la pénombre de la Terre à %2</translation>
    </message>
    <message>
        <source>the Moon wholly in the Earth&apos;s shadow at %1</source>
        <translation>la Lune entièrement dans l&apos;ombre de la Terre à %1</translation>
    </message>
    <message>
        <source>%1% of the Moon in the Earth&apos;s shadow at %2</source>
        <translation>%1 % de la Lune dans l&apos;ombre de la Terre à %2</translation>
    </message>
    <message>
        <source>annular solar eclipse</source>
        <translation>éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>total solar eclipse</source>
        <translation>éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>hybrid solar eclipse</source>
        <translation>éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>partial solar eclipse</source>
        <translation>éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>total lunar eclipse</source>
        <translation>éclipse totale de Lune</translation>
    </message>
    <message>
        <source>partial lunar eclipse</source>
        <translation>éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>penumbral lunar eclipse</source>
        <translation>éclipse pénombrale de Lune</translation>
    </message>
    <message>
        <source>not seen from here</source>
        <translation>pas visible d&apos;ici</translation>
    </message>
    <message>
        <source>seen here %1–%2, %3</source>
        <translation>visible ici de %1 à %2, %3</translation>
    </message>
    <message>
        <source>Next eclipse: %1 on %2</source>
        <translation>Prochaine éclipse : %1 le %2</translation>
    </message>
    <message>
        <source>Next eclipse: %1 on %2, %3</source>
        <translation>Prochaine éclipse : %1 le %2, %3</translation>
    </message>
    <message>
        <source>%1, greatest at %2</source>
        <translation>%1, maximum à %2</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy</source>
        <extracomment>QLocale&apos;s format of a whole date (&quot;April 08, 2024&quot;)</extracomment>
        <translation>d MMMM yyyy</translation>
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
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>The details are in %1.</source>
        <translation>Les détails se trouvent dans %1.</translation>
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
        <translation>%1 j</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Dernière tentative : %1</translation>
    </message>
    <message>
        <source>The last download failed (%1).</source>
        <translation>Le dernier téléchargement a échoué (%1).</translation>
    </message>
    <message>
        <source>Older than twice its update interval of %1: the source may not be updating.</source>
        <translation>Plus ancien que deux fois l’intervalle de mise à jour de %1 : la source n’est peut-être plus mise à jour.</translation>
    </message>
    <message>
        <source>Last Updated: %1, Next Update: %2</source>
        <translation>Dernière mise à jour : %1, prochaine mise à jour : %2</translation>
    </message>
    <message>
        <source>Last Updated: %1</source>
        <translation>Dernière mise à jour : %1</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Âge : %1</translation>
    </message>
    <message>
        <source>No data held</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Last Updated: %1, Next Update: offline</source>
        <translation>Dernière mise à jour : %1, prochaine mise à jour : hors ligne</translation>
    </message>
</context>
<context>
    <name>GroupOutlineModel</name>
    <message>
        <source>Fetched %1 ago</source>
        <translation>Récupéré il y a %1</translation>
    </message>
    <message>
        <source>No data held</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Not fetched yet</source>
        <translation>Pas encore récupéré</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Récupéré</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <source>Refresh Section</source>
        <translation>Actualiser la section</translation>
    </message>
    <message>
        <source>Fetch every item of the selected section again</source>
        <translation>Récupérer de nouveau tous les éléments de la section choisie</translation>
    </message>
    <message>
        <source>Open the data source in the web browser</source>
        <translation>Ouvrir la source des données dans le navigateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop fetching this item</source>
        <translation>Arrêter la récupération de cet élément</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Fetch this item again</source>
        <translation>Récupérer de nouveau cet élément</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Open the picture in a window of its own</source>
        <translation>Ouvrir l’image dans une fenêtre à part</translation>
    </message>
    <message>
        <source>Show File</source>
        <translation>Montrer le fichier</translation>
    </message>
    <message>
        <source>Show the picture&apos;s file in the file manager</source>
        <translation>Montrer le fichier de l’image dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Planification…</translation>
    </message>
    <message>
        <source>When this item is fetched</source>
        <translation>Quand cet élément est récupéré</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>When the items of this section are fetched</source>
        <translation>Quand les éléments de cette section sont récupérés</translation>
    </message>
    <message>
        <source>No file manager could show the file.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu montrer le fichier.</translation>
    </message>
    <message>
        <source>The file is %1</source>
        <translation>Le fichier est %1</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>L’image n’a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>Schedule Section…</source>
        <translation>Planifier la section…</translation>
    </message>
    <message>
        <source>Please select an item from the list.</source>
        <translation>Veuillez choisir un élément dans la liste.</translation>
    </message>
    <message>
        <source>No item chosen</source>
        <translation>Aucun élément choisi</translation>
    </message>
    <message>
        <source>%1: being downloaded</source>
        <translation>%1 : en cours de téléchargement</translation>
    </message>
    <message>
        <source>%1: no picture held</source>
        <translation>%1 : aucune image disponible</translation>
    </message>
    <message>
        <source>%1, fetched %2 ago</source>
        <translation>%1, récupérée il y a %2</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Éléments : %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ImageController</name>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Le plus petit</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Le plus grand</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Save a Copy...</source>
        <translation>Enregistrer une copie…</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>L’image n’a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>%1, fetched %2</source>
        <translation>%1, récupérée %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurores</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Update All Data</source>
        <translation>Actualiser toutes les données</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel All Downloads</source>
        <translation>Annuler tous les téléchargements</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Passer en ligne</translation>
    </message>
    <message>
        <source>Go Offline</source>
        <translation>Passer hors ligne</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Image…</source>
        <translation>&amp;Enregistrer l’image…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Zoom Image</source>
        <translation>&amp;Agrandir l’image</translation>
    </message>
    <message>
        <source>Conditions &amp;Strip</source>
        <translation>Bandeau des &amp;conditions</translation>
    </message>
    <message>
        <source>Activity &amp;Log</source>
        <translation>&amp;Journal d’activité</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar…</source>
        <translation>&amp;Personnaliser la barre d’outils…</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;Update All</source>
        <translation>&amp;Tout actualiser</translation>
    </message>
    <message>
        <source>&amp;Cancel All</source>
        <translation>Tout &amp;annuler</translation>
    </message>
    <message>
        <source>&amp;Empty Cache…</source>
        <translation>&amp;Vider le cache…</translation>
    </message>
    <message>
        <source>Recent E&amp;vents…</source>
        <translation>Événements &amp;récents…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About Corvalet</source>
        <translation>À &amp;propos de Corvalet</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Go &amp;Offline</source>
        <translation>Passer &amp;hors ligne</translation>
    </message>
    <message>
        <source>Go &amp;Online</source>
        <translation>Passer &amp;en ligne</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personnaliser la barre d’outils…</translation>
    </message>
    <message>
        <source>Empty Cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Also delete the pictures&apos; history</source>
        <translation>Supprimer aussi l’historique des images</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Version Number %1</source>
        <translation>Numéro de version %1</translation>
    </message>
    <message>
        <source>Do you really want to empty the Corvalet cache?</source>
        <translation>Voulez-vous vraiment vider le cache de Corvalet ?</translation>
    </message>
    <message>
        <source>This will require all data to be reloaded before being viewed, and all current downloads will be stopped.</source>
        <translation>Toutes les données devront être rechargées avant d’être affichées, et tous les téléchargements en cours seront arrêtés.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>E&amp;xport CSV…</source>
        <translation>E&amp;xporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <translation>&amp;Journal des mesures</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <translation>Premier qu.</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <translation>Dernier qu.</translation>
    </message>
    <message>
        <source>Blue Moon</source>
        <translation>Lune bleue</translation>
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
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source> (Blue Moon: the month&apos;s second full Moon)</source>
        <translation> (lune bleue : deuxième pleine lune du mois)</translation>
    </message>
    <message>
        <source> (near perigee, %1)</source>
        <translation> (proche du périgée, %1)</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 à %2 : %3</translation>
    </message>
    <message>
        <source>Moonrise %1, moonset %2</source>
        <translation>Lever de la Lune %1, coucher %2</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Lever du Soleil %1, coucher %2</translation>
    </message>
    <message>
        <source>Phase Percent at noon: %1</source>
        <translation>Phase à midi : %1</translation>
    </message>
    <message>
        <source>Illumination at noon: %1</source>
        <translation>Illumination à midi : %1</translation>
    </message>
</context>
<context>
    <name>MoonCalendar</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
</context>
<context>
    <name>MoonCalendarView</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Blue Moon</source>
        <translation>Lune bleue</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <translation>Premier qu.</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <translation>Dernier qu.</translation>
    </message>
    <message>
        <source>hh:mm AP</source>
        <extracomment>QLocale&apos;s format of a time of day (AP is AM or PM)</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>QLocale&apos;s format of a day of the month (&quot;December 05&quot;)</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>MMM dd</source>
        <extracomment>QLocale&apos;s format of a day with its month shortened (&quot;Dec 05&quot;)</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Perigee</source>
        <translation>Périgée</translation>
    </message>
    <message>
        <source>Apogee</source>
        <translation>Apogée</translation>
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
        <translation>Lune bleue le %1 : deuxième pleine lune du mois</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>apsis and day</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 at %3: %4</source>
        <comment>apsis, day, time and distance</comment>
        <translation>%1 %2 à %3 : %4</translation>
    </message>
    <message>
        <source>Full Moon near perigee %1</source>
        <translation>Pleine lune proche du périgée %1</translation>
    </message>
    <message>
        <source>Full Moon near perigee %1: %2</source>
        <translation>Pleine lune proche du périgée %1 : %2</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase on each day of %1</source>
        <translation>La phase de la Lune chaque jour de %1</translation>
    </message>
</context>
<context>
    <name>MoonDisplay</name>
    <message>
        <source>Moon Phase for %1</source>
        <translation>Phase de la Lune du %1</translation>
    </message>
    <message>
        <source>Distance: %1 km</source>
        <translation>Distance : %1 km</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Âge : %1</translation>
    </message>
    <message>
        <source>Next Full Moon: %1</source>
        <translation>Prochaine pleine lune : %1</translation>
    </message>
    <message>
        <source>Next New Moon: %1</source>
        <translation>Prochaine nouvelle lune : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%B %d, %Y %I:%M %p</source>
        <comment>strftime form of the Moon&apos;s dates: %B month, %d day, %Y year, %I hour of 12, %H hour of 24, %M minute, %p AM/PM</comment>
        <translation>%-d %B %Y à %H:%M</translation>
    </message>
    <message>
        <source>Illumination: %1</source>
        <translation>Illumination : %1</translation>
    </message>
    <message>
        <source>Phase Percent: %1</source>
        <translation>Phase : %1</translation>
    </message>
</context>
<context>
    <name>MoonView</name>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>Show midnight of the day before</source>
        <translation>Montrer minuit la veille</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <source>Show the Moon now and follow the present moment</source>
        <translation>Montrer la Lune maintenant et suivre l’heure</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>Show midnight of the day after</source>
        <translation>Montrer minuit le lendemain</translation>
    </message>
    <message>
        <source>Next F&amp;ull Moon</source>
        <translation>Prochaine pleine &amp;lune</translation>
    </message>
    <message>
        <source>Step to the next full Moon</source>
        <translation>Aller à la prochaine pleine lune</translation>
    </message>
    <message>
        <source>Next New &amp;Moon</source>
        <translation>Prochaine &amp;nouvelle lune</translation>
    </message>
    <message>
        <source>Step to the next new Moon</source>
        <translation>Aller à la prochaine nouvelle lune</translation>
    </message>
    <message>
        <source>No place yet for moonrise and moonset.</source>
        <translation>Pas encore de lieu pour le lever et le coucher de la Lune.</translation>
    </message>
    <message>
        <source>Set P&amp;lace…</source>
        <translation>Choisir le l&amp;ieu…</translation>
    </message>
    <message>
        <source>Choose a city or type your coordinates in the preferences</source>
        <translation>Choisissez une ville ou saisissez vos coordonnées dans les préférences</translation>
    </message>
    <message>
        <source>How far the Moon is through its cycle of phases: 0% at new Moon, 50% at full Moon, back toward 100% before the next new Moon.</source>
        <translation>Où en est la Lune dans son cycle de phases : 0 % à la nouvelle Lune, 50 % à la pleine Lune, vers 100 % avant la nouvelle Lune suivante.</translation>
    </message>
    <message>
        <source>How much of the Moon&apos;s disc is lit by the Sun as seen from the Earth: 0% at new Moon, 100% at full Moon, 50% at the quarters.</source>
        <translation>La part du disque lunaire éclairée par le Soleil, vue de la Terre : 0 % à la nouvelle Lune, 100 % à la pleine Lune, 50 % aux quartiers.</translation>
    </message>
    <message>
        <source>The height of the Moon&apos;s centre above the true horizon. The Moon rises and sets when its upper edge meets the horizon as the air&apos;s refraction lifts it, so its centre is still up to about 0.8° below the horizon when it rises and when it sets.</source>
        <translation>La hauteur du centre de la Lune au-dessus de l’horizon vrai. La Lune se lève et se couche quand son bord supérieur, relevé par la réfraction de l’air, touche l’horizon : son centre est alors encore jusqu’à environ 0,8° sous l’horizon.</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase: %1. %2</source>
        <translation>La phase de la Lune : %1. %2</translation>
    </message>
</context>
<context>
    <name>Node</name>
    <message>
        <source>Press &quot;Reload&quot; to begin</source>
        <translation>Cliquez sur « Recharger » pour commencer</translation>
    </message>
    <message>
        <source>Error, please see Activity Window for details</source>
        <translation>Erreur ; les détails sont dans le journal d’activité</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Not Scheduled</source>
        <translation>Non planifiée</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected...</source>
        <translation>Connecté…</translation>
    </message>
    <message>
        <source>%1% Complete...</source>
        <translation>%1 % reçus…</translation>
    </message>
    <message>
        <source>not authorised (%1)</source>
        <translation>non autorisé (%1)</translation>
    </message>
    <message>
        <source>forbidden (%1)</source>
        <translation>interdit (%1)</translation>
    </message>
    <message>
        <source>not found (%1)</source>
        <translation>introuvable (%1)</translation>
    </message>
    <message>
        <source>gone (%1)</source>
        <translation>supprimé (%1)</translation>
    </message>
    <message>
        <source>too many requests (%1)</source>
        <translation>trop de requêtes (%1)</translation>
    </message>
    <message>
        <source>server error (%1)</source>
        <translation>erreur du serveur (%1)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>HTTP status %1 %2</source>
        <translation>statut HTTP %1 %2</translation>
    </message>
    <message>
        <source>the download could not be started</source>
        <translation>le téléchargement n’a pas pu commencer</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>sent in an encoding this program cannot read</source>
        <translation>envoyé dans un codage que ce programme ne sait pas lire</translation>
    </message>
    <message>
        <source>nothing received</source>
        <translation>rien reçu</translation>
    </message>
    <message>
        <source>not the length the server announced</source>
        <translation>pas la longueur annoncée par le serveur</translation>
    </message>
    <message>
        <source>Drawn once its data has been read</source>
        <translation>Dessiné dès que ses données sont lues</translation>
    </message>
    <message>
        <source>Not fetched: turned off in the preferences</source>
        <translation>Non récupéré : désactivé dans les préférences</translation>
    </message>
    <message>
        <source>Not fetched: it needs your place, set in the preferences</source>
        <translation>Non récupéré : il faut votre lieu, à choisir dans les préférences</translation>
    </message>
    <message>
        <source>Drawn from data read %1</source>
        <translation>Dessiné d’après les données lues le %1</translation>
    </message>
</context>
<context>
    <name>NodeScheduler</name>
    <message>
        <source>Download at startup</source>
        <translation>Télécharger au démarrage</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Actualiser automatiquement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scheduled Updating</source>
        <translation>Actualisation planifiée</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Toutes les :</translation>
    </message>
    <message numerus="yes">
        <source>Each change applies to all %n items of this section.</source>
        <translation>
            <numerusform>Chaque modification s’applique à l’élément de cette section.</numerusform>
            <numerusform>Chaque modification s’applique aux %n éléments de cette section.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scheduled Updating for &quot;%1&quot;</source>
        <translation>Actualisation planifiée de « %1 »</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Could not save the notifications&apos; state to &quot;%1&quot;</source>
        <translation>Impossible d’enregistrer l’état des notifications dans « %1 »</translation>
    </message>
    <message>
        <source>Notification: %1. %2</source>
        <translation>Notification : %1. %2</translation>
    </message>
    <message>
        <source>The notifications&apos; state &quot;%1&quot; is damaged and could not be set aside; the notifications start afresh</source>
        <translation>L’état des notifications « %1 » est endommagé et n’a pas pu être mis de côté ; les notifications repartent de zéro</translation>
    </message>
    <message>
        <source>The notifications&apos; state &quot;%1&quot; is damaged; it is set aside as &quot;%2&quot; and the notifications start afresh</source>
        <translation>L’état des notifications « %1 » est endommagé ; il est mis de côté sous « %2 » et les notifications repartent de zéro</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>estimated from Kp %1 at %2, no fresh aurora grid</source>
        <translation>estimation d’après le Kp %1 de %2, sans carte des aurores récente</translation>
    </message>
    <message>
        <source>OVATION forecast for %1</source>
        <translation>prévision OVATION pour %1</translation>
    </message>
    <message>
        <source>%1% chance of seeing an aurora (%2); %3</source>
        <translation>%1 % de chances de voir une aurore polaire (%2) ; %3</translation>
    </message>
    <message>
        <source>Kp reached %1 at %2; aurora may be seen down to about %3 degrees geomagnetic latitude</source>
        <translation>Le Kp a atteint %1 à %2 ; aurores polaires possibles jusque vers %3 degrés de latitude géomagnétique</translation>
    </message>
    <message>
        <source>Kp reached %1 at %2</source>
        <translation>Le Kp a atteint %1 à %2</translation>
    </message>
    <message>
        <source>%1 is forecast</source>
        <translation>%1 prévu</translation>
    </message>
    <message>
        <source>NOAA&apos;s scales show a radio blackout R%1 since %2</source>
        <translation>Les échelles de la NOAA indiquent un black-out radio R%1 depuis %2</translation>
    </message>
    <message>
        <source>X-ray flux reached %1 at %2</source>
        <translation>Le flux de rayons X a atteint %1 à %2</translation>
    </message>
    <message>
        <source>Solar radiation storm level S%1 since %2</source>
        <translation>Tempête de radiations solaires de niveau S%1 depuis %2</translation>
    </message>
    <message>
        <source>Bz reached %1 nT at %2</source>
        <translation>Bz a atteint %1 nT à %2</translation>
    </message>
    <message>
        <source>Solar wind speed reached %1 km/s at %2</source>
        <translation>La vitesse du vent solaire a atteint %1 km/s à %2</translation>
    </message>
    <message>
        <source>%1 chance of seeing an aurora at %2</source>
        <translation>%1 de chances de voir une aurore polaire à %2</translation>
    </message>
    <message>
        <source>Geomagnetic activity (%1)</source>
        <translation>Activité géomagnétique (%1)</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 (%2)</source>
        <translation>Orage géomagnétique G%1 (%2)</translation>
    </message>
    <message>
        <source>Geomagnetic activity forecast (%1)</source>
        <translation>Activité géomagnétique prévue (%1)</translation>
    </message>
    <message>
        <source>Geomagnetic storm G%1 forecast (%2)</source>
        <translation>Orage géomagnétique G%1 prévu (%2)</translation>
    </message>
    <message>
        <source>Solar flare: radio blackout R%1</source>
        <translation>Éruption solaire : black-out radio R%1</translation>
    </message>
    <message>
        <source>Solar flare %1 (R%2)</source>
        <translation>Éruption solaire %1 (R%2)</translation>
    </message>
    <message>
        <source>Solar radiation storm S%1</source>
        <translation>Tempête de radiations solaires S%1</translation>
    </message>
    <message>
        <source>Bz south (%1 nT)</source>
        <translation>Bz sud (%1 nT)</translation>
    </message>
    <message>
        <source>Fast solar wind (%1 km/s)</source>
        <translation>Vent solaire rapide (%1 km/s)</translation>
    </message>
    <message>
        <source>Aurora likely at %1: %2</source>
        <translation>Aurore polaire probable à %1 : %2</translation>
    </message>
    <message>
        <source>G%1 on %2</source>
        <translation>G%1 le %2</translation>
    </message>
    <message>
        <source>%1 (estimate)</source>
        <translation>%1 (estimation)</translation>
    </message>
    <message>
        <source>NOAA %1, serial %2, issued %3</source>
        <translation>NOAA %1, numéro %2, émis le %3</translation>
    </message>
    <message numerus="yes">
        <source>%n notifications during the quiet hours</source>
        <translation>
            <numerusform>%n notification pendant les heures calmes</numerusform>
            <numerusform>%n notifications pendant les heures calmes</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated Kp reached %1 at %2; aurora may be seen down to about %3 degrees geomagnetic latitude</source>
        <translation>Le Kp estimé a atteint %1 à %2 ; aurores polaires possibles jusque vers %3 degrés de latitude géomagnétique</translation>
    </message>
    <message>
        <source>Estimated Kp reached %1 at %2</source>
        <translation>Le Kp estimé a atteint %1 à %2</translation>
    </message>
    <message>
        <source>estimated Kp %1</source>
        <translation>Kp estimé %1</translation>
    </message>
    <message>
        <source>Aurora likely tonight at %1, %2–%3</source>
        <translation>Aurore probable cette nuit à %1, %2–%3</translation>
    </message>
    <message>
        <source>Aurora possible tonight at %1, %2–%3</source>
        <translation>Aurore possible cette nuit à %1, %2–%3</translation>
    </message>
    <message>
        <source>Radio blackout at %1: up to %2</source>
        <translation>Coupure radio à %1 : jusqu’à %2</translation>
    </message>
    <message>
        <source>The flare&apos;s absorption blacks out HF radio up to %1 on the sunlit side, at its highest at %2 (since %3)</source>
        <translation>L’absorption due à l’éruption coupe la radio HF jusqu’à %1 du côté jour, au plus fort à %2 (depuis %3)</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>modéré</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>sévère</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>%1 (below R1)</source>
        <translation>%1 (sous R1)</translation>
    </message>
    <message>
        <source>%1 (R%2, %3)</source>
        <translation>%1 (R%2, %3)</translation>
    </message>
    <message>
        <source>Show desktop &amp;notifications when the space weather crosses these levels</source>
        <translation>Afficher des notifications du &amp;bureau quand la météo de l’espace atteint ces niveaux</translation>
    </message>
    <message>
        <source>Also when a storm of that level is fore&amp;cast</source>
        <translation>Aussi quand un orage de ce niveau est &amp;prévu</translation>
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
        <translation>&amp;Ceux dont l’échelle atteint ces niveaux</translation>
    </message>
    <message>
        <source>A&amp;ll of them, scale or not</source>
        <translation>&amp;Tous, avec ou sans échelle</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Start Corvalet at log&amp;in, in the panel</source>
        <translation>Démarrer Corvalet dans le panneau à l’ouverture de &amp;session</translation>
    </message>
    <message>
        <source>&amp;Kp at least:</source>
        <translation>&amp;Kp au moins :</translation>
    </message>
    <message>
        <source>&amp;Flares, X-ray class:</source>
        <translation>É&amp;ruptions, classe en rayons X :</translation>
    </message>
    <message>
        <source>&amp;Radiation, at least:</source>
        <translation>R&amp;adiations, au moins :</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pendant</translation>
    </message>
    <message>
        <source>Solar wind &amp;Bz at or below:</source>
        <translation>B&amp;z du vent solaire au plus :</translation>
    </message>
    <message>
        <source>Solar wind &amp;speed at least:</source>
        <translation>&amp;Vitesse du vent solaire au moins :</translation>
    </message>
    <message>
        <source>NOAA&apos;s messages:</source>
        <translation>Messages de la NOAA :</translation>
    </message>
    <message>
        <source>&amp;Aurora chance at least:</source>
        <translation>Probabilité d’a&amp;urore au moins :</translation>
    </message>
    <message>
        <source>at your place, only while it is dark</source>
        <translation>chez vous, seulement à la nuit noire</translation>
    </message>
    <message>
        <source>&amp;Quiet hours:</source>
        <translation>&amp;Heures calmes :</translation>
    </message>
    <message>
        <source>What comes in them is shown as one summary when they end.</source>
        <translation>Ce qui arrive pendant ces heures est présenté en un seul résumé à leur fin.</translation>
    </message>
    <message>
        <source>At login:</source>
        <translation>À l’ouverture de session :</translation>
    </message>
    <message>
        <source>G%1, %2 storm</source>
        <translation>G%1, orage %2</translation>
    </message>
    <message>
        <source>below storm level (G1 is Kp 5)</source>
        <translation>sous le niveau d’orage (G1 correspond à Kp 5)</translation>
    </message>
    <message>
        <source>Needs your place: &lt;a href=&quot;place&quot;&gt;set it on the General page&lt;/a&gt;.</source>
        <translation>Nécessite votre lieu : &lt;a href=&quot;place&quot;&gt;indiquez-le dans l’onglet Général&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Could not remove %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>The &amp;evening before an eclipse seen from your place</source>
        <translation>La veille d&apos;une éclipse visible de votre l&amp;ieu</translation>
    </message>
    <message>
        <source>Eclipses:</source>
        <translation>Éclipses :</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>When an aurora is likely</source>
        <translation>Quand une aurore est probable</translation>
    </message>
    <message>
        <source>When an aurora is possible</source>
        <translation>Quand une aurore est possible</translation>
    </message>
    <message>
        <source>A&amp;urora tonight:</source>
        <translation>Auror&amp;e cette nuit :</translation>
    </message>
    <message>
        <source>once a night, from noon</source>
        <translation>une fois par nuit, à partir de midi</translation>
    </message>
    <message>
        <source>When it reaches</source>
        <translation>À partir de</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>&amp;HF radio blackout:</source>
        <translation>Coupure ra&amp;dio HF :</translation>
    </message>
    <message>
        <source>at your place, on the sunlit side</source>
        <translation>à votre lieu, du côté jour</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Show Corvalet</source>
        <translation>Afficher Corvalet</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Tout actualiser</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Impossible de lire l’image : %1</translation>
    </message>
    <message>
        <source>Pictures cannot be saved in the &quot;%1&quot; format. Choose a name that ends in .png or .jpg, for example.</source>
        <translation>Impossible d’enregistrer une image au format « %1 ». Choisissez un nom qui se termine par exemple par .png ou .jpg.</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>No coordinates given; type them as &quot;48.85, 2.35&quot; or &quot;48.85 N 2.35 E&quot;.</source>
        <translation>Aucune coordonnée indiquée ; saisissez-les sous la forme « 48.85, 2.35 » ou « 48.85 N 2.35 E ».</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; as a latitude and a longitude; type them as &quot;48.85, 2.35&quot; or &quot;48.85 N 2.35 E&quot;.</source>
        <translation>Impossible de lire « %1 » comme une latitude et une longitude ; saisissez-les sous la forme « 48.85, 2.35 » ou « 48.85 N 2.35 E ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the latitude takes N or S and the longitude E or W.</source>
        <translation>« %1 » : la latitude prend N ou S, la longitude E ou W.</translation>
    </message>
    <message>
        <source>N or S</source>
        <translation>N ou S</translation>
    </message>
    <message>
        <source>E or W</source>
        <translation>E ou W</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: give a minus sign or a letter (%2), not both.</source>
        <translation>« %1 » : indiquez un signe moins ou une lettre (%2), pas les deux.</translation>
    </message>
    <message>
        <source>The latitude %1 is beyond the poles; it goes from 90 S to 90 N.</source>
        <translation>La latitude %1 est au-delà des pôles ; elle va de 90 S à 90 N.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range; it goes from 180 W to 180 E.</source>
        <translation>La longitude %1 est hors limites ; elle va de 180 W à 180 E.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>&amp;Log errors only</source>
        <translation>Ne consigner que les &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Beep on errors</source>
        <translation>&amp;Bip en cas d’erreur</translation>
    </message>
    <message>
        <source>&amp;Download missing data when shown</source>
        <translation>&amp;Télécharger les données manquantes à l’affichage</translation>
    </message>
    <message>
        <source>Show the Moon as seen from the &amp;southern hemisphere</source>
        <translation>Montrer la Lune vue de l’hémisphère &amp;sud</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Afficher dans le &amp;panneau</translation>
    </message>
    <message>
        <source>Clea&amp;r Place</source>
        <translation>E&amp;ffacer le lieu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Download &amp;time-out (seconds):</source>
        <translation>&amp;Délai de téléchargement (secondes) :</translation>
    </message>
    <message>
        <source>Earlier copies &amp;kept per picture:</source>
        <translation>&amp;Copies antérieures gardées par image :</translation>
    </message>
    <message>
        <source>Room for all &amp;earlier copies (MB):</source>
        <translation>Place pour toutes les copies antérieures (&amp;Mo) :</translation>
    </message>
    <message>
        <source>Choose a city…</source>
        <translation>Choisir une ville…</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>48.85, 2.35  or  48.85 N 2.35 E</source>
        <translation>48.85, 2.35  ou  48.85 N 2.35 E</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>C&amp;ity:</source>
        <translation>&amp;Ville :</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;om :</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>Coo&amp;rdonnées :</translation>
    </message>
    <message>
        <source>Moonrise, moonset and the Sun are worked out for %1.</source>
        <translation>Le lever et le coucher de la Lune et le Soleil sont calculés pour %1.</translation>
    </message>
    <message>
        <source>No place yet: pick a city or type the coordinates (degrees, north and east positive).</source>
        <translation>Pas encore de lieu : choisissez une ville ou saisissez les coordonnées (en degrés, nord et est positifs).</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>N&amp;otifications</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <source>Fetch the cloud forecast for this place from Open-Meteo (sends the place&apos;s latitude and longitude, rounded to 0.1°)</source>
        <translation>Récupérer la prévision des nuages pour ce lieu auprès d’Open-Meteo (envoie la latitude et la longitude du lieu, arrondies à 0,1°)</translation>
    </message>
    <message>
        <source>Sho&amp;w radio conditions</source>
        <translation>&amp;Afficher les conditions radio</translation>
    </message>
    <message>
        <source>The HF radio conditions at your place: the solar flux, the A and K indices and how far up the bands a flare blacks out radio</source>
        <translation>Les conditions radio HF à votre lieu : le flux solaire, les indices A et K et jusqu’où dans les bandes une éruption coupe la radio</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>Radio</name>
    <message>
        <source>HF: night side, no flare absorption</source>
        <translation>HF : côté nuit, pas d’absorption par éruption</translation>
    </message>
    <message>
        <source>HF: no flare absorption here</source>
        <translation>HF : pas d’absorption par éruption ici</translation>
    </message>
    <message>
        <source>HF: absorption up to %1 MHz here%2</source>
        <translation>HF : absorption jusqu’à %1 MHz ici%2</translation>
    </message>
    <message>
        <source>Solar flux %1, A %2, K %3</source>
        <translation>Flux solaire %1, A %2, K %3</translation>
    </message>
</context>
<context>
    <name>RadioNowPanel</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>mineure</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>modérée</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>sévère</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>Radio now</source>
        <translation>La radio maintenant</translation>
    </message>
    <message>
        <source>Solar flux and A index:</source>
        <translation>Flux solaire et indice A :</translation>
    </message>
    <message>
        <source>K index:</source>
        <translation>Indice K :</translation>
    </message>
    <message>
        <source>Radio blackouts now:</source>
        <translation>Coupures radio en ce moment :</translation>
    </message>
    <message>
        <source>Flare absorption here:</source>
        <translation>Absorption due aux éruptions ici :</translation>
    </message>
    <message>
        <source>NOAA&apos;s radio blackout scale, from the X-ray flux</source>
        <translation>L’échelle des coupures radio de la NOAA, d’après le flux X</translation>
    </message>
    <message>
        <source>ddd d MMM HH:mm</source>
        <comment>a time of Radio now, as Qt&apos;s format</comment>
        <translation>ddd d MMM HH:mm</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>No geophysical alert message yet: it comes with the bulletins.</source>
        <translation>Pas encore de message d’alerte géophysique : il arrive avec les bulletins.</translation>
    </message>
    <message>
        <source>The geophysical alert message cannot be read: %1</source>
        <translation>Le message d’alerte géophysique est illisible : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a day of Radio now, as Qt&apos;s format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>Solar flux %1, A index %2, for %3</source>
        <translation>Flux solaire %1, indice A %2, pour %3</translation>
    </message>
    <message>
        <source>From WWV&apos;s geophysical alert message of %1</source>
        <translation>D’après le message d’alerte géophysique de WWV du %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;place&quot;&gt;Set your place&lt;/a&gt; in the preferences to see how far up the bands a flare reaches there.</source>
        <translation>&lt;a href=&quot;place&quot;&gt;Indiquez votre lieu&lt;/a&gt; dans les préférences pour voir jusqu’où une éruption y gagne les bandes.</translation>
    </message>
    <message>
        <source>unknown: no X-ray reading yet</source>
        <translation>inconnue : pas encore de mesure des rayons X</translation>
    </message>
    <message>
        <source>night side, no flare absorption</source>
        <translation>côté nuit, pas d’absorption due aux éruptions</translation>
    </message>
    <message>
        <source>up to %1 MHz</source>
        <translation>jusqu’à %1 MHz</translation>
    </message>
    <message>
        <source>X-ray flux:</source>
        <translation>Flux X :</translation>
    </message>
</context>
<context>
    <name>RecentEventsWindow</name>
    <message>
        <source>Recent Events</source>
        <translation>Événements récents</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;No events yet&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A storm, flare or other event that reaches your notification levels is listed here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Aucun événement pour l’instant&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un orage, une éruption ou tout autre événement qui atteint vos niveaux de notification apparaît ici.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Began</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>ongoing</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Geomagnetic storm</source>
        <translation>Orage géomagnétique</translation>
    </message>
    <message>
        <source>Storm forecast</source>
        <translation>Orage prévu</translation>
    </message>
    <message>
        <source>Solar flare</source>
        <translation>Éruption solaire</translation>
    </message>
    <message>
        <source>Radiation storm</source>
        <translation>Tempête de radiations solaires</translation>
    </message>
    <message>
        <source>Bz south</source>
        <translation>Bz sud</translation>
    </message>
    <message>
        <source>Fast solar wind</source>
        <translation>Vent solaire rapide</translation>
    </message>
    <message>
        <source>NOAA message</source>
        <translation>Message de la NOAA</translation>
    </message>
    <message>
        <source>Aurora at your place</source>
        <translation>Aurore polaire chez vous</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Radio blackout at your place</source>
        <translation>Coupure radio à votre lieu</translation>
    </message>
</context>
<context>
    <name>RecordPreferencesPage</name>
    <message>
        <source>C&amp;lear the record…</source>
        <translation>&amp;Vider l’enregistrement…</translation>
    </message>
    <message>
        <source>Corvalet keeps the measurements the feeds deliver, for the Conditions view&apos;s longer ranges. Empty Cache leaves them.</source>
        <translation>Corvalet garde les mesures que livrent les flux, pour les périodes plus longues de la vue des conditions. « Vider le cache » les laisse.</translation>
    </message>
    <message>
        <source>&amp;Keep measurements for (days):</source>
        <translation>Garder &amp;les mesures pendant (jours) :</translation>
    </message>
    <message>
        <source>Clear the Record</source>
        <translation>Vider l’enregistrement</translation>
    </message>
    <message>
        <source>Do you really want to remove every recorded measurement?</source>
        <translation>Voulez-vous vraiment supprimer toutes les mesures enregistrées ?</translation>
    </message>
    <message>
        <source>The feeds hold only the last day: the longer ranges fill again as Corvalet runs.</source>
        <translation>Les flux ne contiennent que le dernier jour : les périodes plus longues se remplissent à nouveau pendant que Corvalet tourne.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ResourceFolder</name>
    <message>
        <source>en</source>
        <comment>the code of this translation&apos;s language (de, fr), which the names of the texts and pictures written in it carry: DefaultDescription.de.txt</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>SkyTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: none this day (the Moon is up all day)</source>
        <translation>%1 : aucun ce jour-là (la Lune reste levée toute la journée)</translation>
    </message>
    <message>
        <source>%1: none this day (the Moon is down all day)</source>
        <translation>%1 : aucun ce jour-là (la Lune reste couchée toute la journée)</translation>
    </message>
    <message>
        <source>%1: none this day</source>
        <translation>%1 : aucun ce jour-là</translation>
    </message>
    <message>
        <source>The Sun is up all day</source>
        <translation>Le Soleil reste levé toute la journée</translation>
    </message>
    <message>
        <source>The Sun is down all day</source>
        <translation>Le Soleil reste couché toute la journée</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Sunrise: %1</source>
        <translation>Lever du Soleil : %1</translation>
    </message>
    <message>
        <source>Sunset: %1</source>
        <translation>Coucher du Soleil : %1</translation>
    </message>
    <message>
        <source>Not dark this day (the Sun stays above -12°)</source>
        <translation>Pas de nuit noire ce jour-là (le Soleil reste au-dessus de -12°)</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) all day</source>
        <translation>Nuit noire (Soleil sous -12°) toute la journée</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) until %1 and from %2</source>
        <translation>Nuit noire (Soleil sous -12°) jusqu’à %1 et à partir de %2</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) until %1</source>
        <translation>Nuit noire (Soleil sous -12°) jusqu’à %1</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°) from %1</source>
        <translation>Nuit noire (Soleil sous -12°) à partir de %1</translation>
    </message>
    <message>
        <source>Dark (Sun below -12°)</source>
        <translation>Nuit noire (Soleil sous -12°)</translation>
    </message>
    <message>
        <source>%1° above the horizon</source>
        <translation>%1° au-dessus de l’horizon</translation>
    </message>
    <message>
        <source>%1° below the horizon</source>
        <translation>%1° sous l’horizon</translation>
    </message>
    <message>
        <source>Moon at %1: %2, azimuth %3° (%4)</source>
        <translation>Lune à %1 : %2, azimut %3° (%4)</translation>
    </message>
    <message>
        <source>Sky at %1</source>
        <translation>Ciel à %1</translation>
    </message>
    <message>
        <source>Sky over %1 (%2)</source>
        <translation>Ciel de %1 (%2)</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la Lune</translation>
    </message>
    <message>
        <source>No moonrise or moonset: the Moon is up all day</source>
        <translation>Ni lever ni coucher de la Lune : elle reste levée toute la journée</translation>
    </message>
    <message>
        <source>No moonrise or moonset: the Moon is down all day</source>
        <translation>Ni lever ni coucher de la Lune : elle reste couchée toute la journée</translation>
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
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>Téléchargement %1 %</translation>
    </message>
</context>
<context>
    <name>Subcommand</name>
    <message>
        <source>Fetches every item of the definition files (by default those of the
resource folder) into the data folder, one download at a time per file.</source>
        <translation>Récupère chaque élément des fichiers de définitions (par défaut ceux du dossier
de ressources) dans le dossier de données, un téléchargement à la fois par fichier.</translation>
    </message>
    <message>
        <source>The resource folder to take the definition files from.</source>
        <translation>Le dossier de ressources où prendre les fichiers de définitions.</translation>
    </message>
    <message>
        <source>A definition file to fetch (repeatable).</source>
        <translation>Un fichier de définitions à récupérer (répétable).</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>use &quot;YYYY-MM-DD HH:MM&quot; or &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>utilisez « YYYY-MM-DD HH:MM » ou « YYYY-MM-DD HH:MM:SS »</translation>
    </message>
    <message>
        <source>cannot read date &quot;%1&quot;; %2</source>
        <translation>date « %1 » illisible ; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist in the local time zone (a daylight-saving change skips it)</source>
        <translation>« %1 » n’existe pas dans le fuseau horaire local (un changement d’heure la saute)</translation>
    </message>
    <message>
        <source>The Moon&apos;s phase, illumination, distance and age for a date.</source>
        <translation>La phase, l’illumination, la distance et l’âge de la Lune à une date.</translation>
    </message>
    <message>
        <source>Local date &quot;YYYY-MM-DD HH:MM[:SS]&quot; (default: now).</source>
        <translation>Date locale « YYYY-MM-DD HH:MM[:SS] » (par défaut : maintenant).</translation>
    </message>
    <message>
        <source>File with one local date per line.</source>
        <translation>Fichier avec une date locale par ligne.</translation>
    </message>
    <message>
        <source>The phase calendar of one month &quot;YYYY-MM&quot; of local days.</source>
        <translation>Le calendrier des phases d’un mois « YYYY-MM », en jours locaux.</translation>
    </message>
    <message>
        <source>Southern-hemisphere display.</source>
        <translation>Affichage pour l’hémisphère sud.</translation>
    </message>
    <message>
        <source>One JSON object per date.</source>
        <translation>Un objet JSON par date.</translation>
    </message>
    <message>
        <source>Moonrise, moonset, the Moon&apos;s altitude and azimuth, sunrise, sunset and darkness at &quot;LAT,LON&quot; (degrees, north and east positive; default: the place in the preferences).</source>
        <translation>Lever et coucher de la Lune, hauteur et azimut de la Lune, lever et coucher du Soleil et nuit noire à « LAT,LON » (en degrés, nord et est positifs ; par défaut : le lieu des préférences).</translation>
    </message>
    <message>
        <source>only one of --date, --dates and --month can be used</source>
        <translation>une seule des options --date, --dates et --month est possible</translation>
    </message>
    <message>
        <source>cannot read place: </source>
        <translation>lieu illisible : </translation>
    </message>
    <message>
        <source>cannot read month &quot;%1&quot;; use &quot;YYYY-MM&quot;</source>
        <translation>mois « %1 » illisible ; utilisez « YYYY-MM »</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>Afficher un objet JSON.</translation>
    </message>
    <message>
        <source>Print the object of a waybar custom module.</source>
        <translation>Afficher l’objet d’un module personnalisé (custom) de waybar.</translation>
    </message>
    <message>
        <source>--json and --waybar cannot be used together</source>
        <translation>--json et --waybar ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--resource-dir needs a value</source>
        <translation>--resource-dir demande une valeur</translation>
    </message>
    <message>
        <source>Reformats a bulletin for reading, as the bulletin view shows it, and writes
it to standard output as UTF-8.

FILE (standard input when absent) is read as Unicode when it begins with a
byte-order mark, else as UTF-8 when it is valid UTF-8, else as Mac OS Roman.
The file name chooses the reformatting: &quot;RSGA.txt&quot; the daily report,
&quot;WKHF.txt&quot; the weekly highlights, any other name the plain one.</source>
        <translation>Remet en forme un bulletin pour la lecture, comme le montre la vue des bulletins,
et l’écrit sur la sortie standard en UTF-8.

FILE (l’entrée standard s’il est absent) est lu en Unicode s’il commence par une
marque d’ordre des octets, sinon en UTF-8 s’il est en UTF-8 valide, sinon en
Mac OS Roman. Le nom du fichier choisit la mise en forme : « RSGA.txt » le
rapport quotidien, « WKHF.txt » les faits marquants de la semaine, tout autre
nom la mise en forme simple.</translation>
    </message>
    <message>
        <source>The bulletin&apos;s file name, which chooses the reformatting.</source>
        <translation>Le nom de fichier du bulletin, qui choisit la mise en forme.</translation>
    </message>
    <message>
        <source>The bulletin file (default: standard input).</source>
        <translation>Le fichier du bulletin (par défaut : l’entrée standard).</translation>
    </message>
    <message>
        <source>missing --file-name NAME</source>
        <translation>--file-name NAME manquant</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of at least %2, not &quot;%3&quot;</source>
        <translation>--%1 demande un nombre entier d’au moins %2, pas « %3 »</translation>
    </message>
    <message>
        <source>Writes an item&apos;s history, its kept copies oldest first and then its current
picture, as an animated WebP (FILE ending in .webp) or a folder of PNG frames.</source>
        <translation>Écrit l’historique d’un élément, ses copies gardées (la plus ancienne d’abord)
puis son image actuelle, en WebP animé (FILE finissant par .webp) ou en dossier
d’images PNG.</translation>
    </message>
    <message>
        <source>The item&apos;s file name (DestFileName).</source>
        <translation>Le nom de fichier de l’élément (DestFileName).</translation>
    </message>
    <message>
        <source>The .webp file, or the folder for PNG frames, to write.</source>
        <translation>Le fichier .webp, ou le dossier des images PNG, à écrire.</translation>
    </message>
    <message>
        <source>The frames&apos; width in pixels (default: the pictures&apos; own).</source>
        <translation>La largeur des images en pixels (par défaut : celle des images d’origine).</translation>
    </message>
    <message>
        <source>Frames a second (default 4).</source>
        <translation>Images par seconde (4 par défaut).</translation>
    </message>
    <message>
        <source>Only the newest N frames.</source>
        <translation>Seulement les N images les plus récentes.</translation>
    </message>
    <message>
        <source>--item and --out are needed</source>
        <translation>--item et --out sont nécessaires</translation>
    </message>
    <message>
        <source>--item takes a file name, not &quot;%1&quot;</source>
        <translation>--item attend un nom de fichier, pas « %1 »</translation>
    </message>
    <message>
        <source>cannot read date &quot;%1&quot;; %2 or a UTC time &quot;YYYY-MM-DDTHH:MM[:SS]Z&quot;</source>
        <translation>date « %1 » illisible ; %2 ou une heure UTC « YYYY-MM-DDTHH:MM[:SS]Z »</translation>
    </message>
    <message>
        <source>The next eclipses of the Sun and the Moon, with what the place sees of them.</source>
        <translation>Les prochaines éclipses du Soleil et de la Lune, et ce qu&apos;en voit le lieu.</translation>
    </message>
    <message>
        <source>With --eclipses: from this local date, or a UTC time ending in Z (default: now).</source>
        <translation>Avec --eclipses : à partir de cette date locale, ou d&apos;une heure UTC finissant par Z (par défaut : maintenant).</translation>
    </message>
    <message>
        <source>With --eclipses: how many, 1 to 50 (default: 5).</source>
        <translation>Avec --eclipses : combien, de 1 à 50 (par défaut : 5).</translation>
    </message>
    <message>
        <source>--eclipses cannot be used with --date, --dates or --month</source>
        <translation>--eclipses ne va pas avec --date, --dates ou --month</translation>
    </message>
    <message>
        <source>--from and --count go with --eclipses</source>
        <translation>--from et --count vont avec --eclipses</translation>
    </message>
    <message>
        <source>cannot read count &quot;%1&quot;; use a whole number from 1 to %2</source>
        <translation>nombre « %1 » illisible ; donnez un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>Prints a series of the measurement record as CSV (time,value,source; times in
UTC). NAME is one of %1.</source>
        <translation>Écrit une série de l’enregistrement des mesures en CSV (time,value,source ;
heures en UTC). NAME est l’une de %1.</translation>
    </message>
    <message>
        <source>The last N days (default: 1).</source>
        <translation>Les N derniers jours (par défaut : 1).</translation>
    </message>
    <message>
        <source>From this date or UTC time on (2026-11-03, 2026-11-03T12:00:00Z).</source>
        <translation>À partir de cette date ou de cette heure UTC (2026-11-03, 2026-11-03T12:00:00Z).</translation>
    </message>
    <message>
        <source>The resource folder, as for the other subcommands.</source>
        <translation>Le dossier des ressources, comme pour les autres sous-commandes.</translation>
    </message>
    <message>
        <source>The series.</source>
        <translation>La série.</translation>
    </message>
    <message>
        <source>missing NAME (one of %1)</source>
        <translation>NAME manque (l’une de %1)</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot; (one of %2)</source>
        <translation>série inconnue « %1 » (l’une de %2)</translation>
    </message>
    <message>
        <source>--days and --since cannot be used together</source>
        <translation>--days et --since ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--days takes a whole number from 1 to 3650</source>
        <translation>--days attend un nombre entier de 1 à 3650</translation>
    </message>
    <message>
        <source>--since takes a date (2026-11-03) or a UTC time (2026-11-03T12:00:00Z)</source>
        <translation>--since attend une date (2026-11-03) ou une heure UTC (2026-11-03T12:00:00Z)</translation>
    </message>
    <message>
        <source>Prints the space-weather conditions from the feeds&apos; copies in the data folder
(no network unless --fetch), one line per value with its age, and the HF radio
conditions from the bulletins&apos; copies.</source>
        <translation>Affiche la météo de l’espace d’après les copies des flux dans le dossier de données
(sans réseau sauf avec --fetch), une ligne par valeur avec son âge, et les
conditions radio HF d’après les copies des bulletins.</translation>
    </message>
    <message>
        <source>The resource folder to take DataNow.plist and DataAlerts.plist from.</source>
        <translation>Le dossier de ressources d’où prendre DataNow.plist et DataAlerts.plist.</translation>
    </message>
    <message>
        <source>Download the feeds and the radio bulletins first and store them.</source>
        <translation>Télécharger d’abord les flux et les bulletins radio et les enregistrer.</translation>
    </message>
</context>
<context>
    <name>Timelapse</name>
    <message>
        <source>no frame can be read</source>
        <translation>aucune image n’est lisible</translation>
    </message>
    <message>
        <source>the WebP encoder could not be set up</source>
        <translation>l’encodeur WebP n’a pas pu être initialisé</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link; name the folder itself</source>
        <translation>%1 est un lien ; indiquez le dossier lui-même</translation>
    </message>
    <message>
        <source>%1 exists and is not a folder</source>
        <translation>%1 existe et n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot make a folder beside %1: %2</source>
        <translation>impossible de créer un dossier à côté de %1 : %2</translation>
    </message>
    <message>
        <source>cannot encode frame %1</source>
        <translation>impossible d’encoder l’image %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot move the frames into %1: %2</source>
        <translation>impossible de placer les images dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove the earlier frame %1</source>
        <translation>impossible de supprimer l’image précédente %1</translation>
    </message>
    <message>
        <source>removed an earlier frame from %1</source>
        <translation>une image précédente supprimée de %1</translation>
    </message>
    <message>
        <source>removed %1 earlier frames from %2</source>
        <translation>%1 images précédentes supprimées de %2</translation>
    </message>
    <message>
        <source>a width of %1 is more than the frames may take: lowered to %2</source>
        <translation>une largeur de %1 dépasse ce que les images permettent : réduite à %2</translation>
    </message>
</context>
<context>
    <name>TimelapsePlayer</name>
    <message>
        <source>Time-lapse</source>
        <translation>Accéléré</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> im/s</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Export Animation...</source>
        <translation>Exporter l’animation…</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exporter l’animation</translation>
    </message>
    <message>
        <source>Animated WebP</source>
        <translation>WebP animé</translation>
    </message>
    <message>
        <source>Folder of PNG frames</source>
        <translation>Dossier d’images PNG</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Draw each frame&apos;s time in a corner</source>
        <translation>Inscrire l’heure de chaque image dans un coin</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Animated WebP (*.webp)</source>
        <translation>WebP animé (*.webp)</translation>
    </message>
    <message>
        <source>Exporting the animation...</source>
        <translation>Exportation de l’animation…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>The animation could not be written as &quot;%1&quot;.</source>
        <translation>L’animation n’a pas pu être écrite sous « %1 ».</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1: this copy cannot be read, it is skipped</source>
        <translation>%1 : cette copie est illisible, elle est ignorée</translation>
    </message>
    <message>
        <source>%1 (unreadable)</source>
        <translation>%1 (illisible)</translation>
    </message>
    <message>
        <source>The animation was written to &quot;%1&quot;.</source>
        <translation>L’animation a été écrite dans « %1 ».</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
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
        <translation>probable</translation>
    </message>
    <message>
        <source>possible</source>
        <translation>possible</translation>
    </message>
    <message>
        <source>unlikely</source>
        <translation>peu probable</translation>
    </message>
    <message>
        <source>Tonight: aurora unlikely</source>
        <translation>Cette nuit : aurore peu probable</translation>
    </message>
    <message>
        <source>Tonight: aurora %1 %2–%3</source>
        <translation>Cette nuit : aurore %1 %2–%3</translation>
    </message>
    <message>
        <source> if clear</source>
        <translation> si le ciel est dégagé</translation>
    </message>
    <message>
        <source>clouds %1%</source>
        <translation>nuages %1 %</translation>
    </message>
    <message>
        <source>clouds unknown</source>
        <translation>nuages inconnus</translation>
    </message>
    <message>
        <source>Aurora tonight: %1</source>
        <translation>Aurore cette nuit : %1</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Espace extensible</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Personnaliser la barre d’outils…</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizer</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Restore De&amp;fault</source>
        <translation>Rétablir par dé&amp;faut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Available items:</source>
        <translation>Éléments disponibles :</translation>
    </message>
    <message>
        <source>Toolbar items:</source>
        <translation>Éléments de la barre d’outils :</translation>
    </message>
</context>
</TS>
