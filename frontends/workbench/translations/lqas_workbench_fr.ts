<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lqas::ClassFields</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Thresholds from the standards</source>
        <translation>d bas et d haut tirés des seuils</translation>
    </message>
    <message>
        <source>Summary of correct classification</source>
        <translation>Résumé de la classification correcte</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Classes&#xa0;:</translation>
    </message>
    <message>
        <source>d low:</source>
        <translation>d bas&#xa0;:</translation>
    </message>
    <message>
        <source>d high:</source>
        <translation>d haut&#xa0;:</translation>
    </message>
</context>
<context>
    <name>lqas::CoveragePlotWidget</name>
    <message>
        <source>Coverage (%)</source>
        <translation>Couverture (%)</translation>
    </message>
    <message>
        <source>coverage, 95 % interval</source>
        <translation>couverture, intervalle à 95&#xa0;%</translation>
    </message>
    <message>
        <source>lower standard</source>
        <translation>seuil inférieur</translation>
    </message>
    <message>
        <source>upper standard</source>
        <translation>seuil supérieur</translation>
    </message>
    <message>
        <source>Coverage by indicator</source>
        <translation>Couverture par indicateur</translation>
    </message>
</context>
<context>
    <name>lqas::CriteriaFields</name>
    <message>
        <source>Standards</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>Lower standard (%)</source>
        <translation>Seuil inférieur (%)</translation>
    </message>
    <message>
        <source>Upper standard (%)</source>
        <translation>Seuil supérieur (%)</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Niveau d&apos;erreur supérieur</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Niveau d&apos;erreur inférieur</translation>
    </message>
    <message>
        <source>&amp;Lower standard (%):</source>
        <translation>Seuil &amp;inférieur (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Upper standard (%):</source>
        <translation>Seuil &amp;supérieur (%)&#xa0;:</translation>
    </message>
    <message>
        <source>U&amp;pper error level:</source>
        <translation>Niveau d&apos;erreur su&amp;périeur&#xa0;:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Niveau d&apos;erreur infé&amp;rieur&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s label</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>lqas::DesignCurveView</name>
    <message>
        <source>%1, three classes: d low = %2, d high = %3</source>
        <translation>%1, trois classes&#xa0;: d bas = %2, d haut = %3</translation>
    </message>
    <message>
        <source>Level (%)</source>
        <translation>Niveau (%)</translation>
    </message>
    <message>
        <source>P(above)</source>
        <translation>P(au-dessus)</translation>
    </message>
    <message>
        <source>E[N]</source>
        <translation>E[N]</translation>
    </message>
    <message>
        <source>E[N] (n = %1)</source>
        <translation>E[N] (n = %1)</translation>
    </message>
    <message>
        <source>Classified correctly, averaged over the true levels 1–100 %: low %1, moderate %2, high %3, overall %4. Grossly misclassified: %5.</source>
        <translation>Classés correctement, en moyenne sur les niveaux réels de 1 à 100&#xa0;%&#xa0;: faible %1, modéré %2, élevé %3, dans l’ensemble %4. Grossièrement mal classés&#xa0;: %5.</translation>
    </message>
</context>
<context>
    <name>lqas::DesignCurves</name>
    <message>
        <source>k = %1, m = %2, d = %3</source>
        <translation>k = %1, m = %2, d = %3</translation>
    </message>
    <message>
        <source>P(low)</source>
        <translation>P(faible)</translation>
    </message>
    <message>
        <source>P(moderate)</source>
        <translation>P(modéré)</translation>
    </message>
    <message>
        <source>P(high)</source>
        <translation>P(élevé)</translation>
    </message>
</context>
<context>
    <name>lqas::DesignFields</name>
    <message>
        <source>Design</source>
        <translation>Plan de sondage</translation>
    </message>
    <message>
        <source>Simple random sample</source>
        <translation>Échantillon aléatoire simple</translation>
    </message>
    <message>
        <source>Clusters</source>
        <translation>Grappes</translation>
    </message>
    <message>
        <source>Number of clusters k</source>
        <translation>Nombre de grappes k</translation>
    </message>
    <message>
        <source>People per cluster m</source>
        <translation>Personnes par grappe m</translation>
    </message>
    <message>
        <source>Beta-binomial</source>
        <translation>Bêta-binomial</translation>
    </message>
    <message>
        <source>Binomial-scaled</source>
        <translation>Binomial mis à l’échelle</translation>
    </message>
    <message>
        <source>Effective sample size</source>
        <translation>Taille d’échantillon effective</translation>
    </message>
    <message>
        <source>Intra-cluster correlation ρ</source>
        <translation>Corrélation intra-grappe ρ</translation>
    </message>
    <message>
        <source>Cluster SD (points)</source>
        <translation>Écart type des grappes (points)</translation>
    </message>
    <message>
        <source>Design effect</source>
        <translation>Effet de plan</translation>
    </message>
    <message>
        <source>Whole percent</source>
        <translation>Pour cent entier</translation>
    </message>
    <message>
        <source>Exact (risk ≤ level)</source>
        <translation>Exacte (risque ≤ niveau)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Above only</source>
        <translation>Au-dessus seulement</translation>
    </message>
    <message>
        <source>Below only</source>
        <translation>Au-dessous seulement</translation>
    </message>
    <message>
        <source>After each person</source>
        <translation>Après chaque personne</translation>
    </message>
    <message>
        <source>At a cluster&apos;s end</source>
        <translation>À la fin d’une grappe</translation>
    </message>
    <message>
        <source>Smallest lot only</source>
        <translation>Plus petit lot seulement</translation>
    </message>
    <message>
        <source>Search over:</source>
        <translation>Chercher sur&#xa0;:</translation>
    </message>
    <message>
        <source>People per cluster (m):</source>
        <translation>Personnes par grappe (m)&#xa0;:</translation>
    </message>
    <message>
        <source>Clusters (k):</source>
        <translation>Grappes (k)&#xa0;:</translation>
    </message>
    <message>
        <source>Largest searched:</source>
        <translation>Plus grand cherché&#xa0;:</translation>
    </message>
    <message>
        <source>Cluster model:</source>
        <translation>Modèle de grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Paramètre&#xa0;:</translation>
    </message>
    <message>
        <source>Parameter value:</source>
        <translation>Valeur du paramètre&#xa0;:</translation>
    </message>
    <message>
        <source>Clusters in the lot (C):</source>
        <translation>Grappes dans le lot (C)&#xa0;:</translation>
    </message>
    <message>
        <source>Risk rule:</source>
        <translation>Règle du risque&#xa0;:</translation>
    </message>
    <message>
        <source>Curtailment:</source>
        <translation>Arrêt anticipé&#xa0;:</translation>
    </message>
    <message>
        <source>Stop checked:</source>
        <translation>Arrêt vérifié&#xa0;:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>Sampling:</source>
        <translation>Échantillonnage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>lqas::DesignPlanCells</name>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Upper risk (%)</source>
        <translation>Risque supérieur (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risque inférieur (%)</translation>
    </message>
    <message>
        <source>E[N] at the lower standard</source>
        <translation>E[N] au seuil inférieur</translation>
    </message>
    <message>
        <source>E[N] at the upper standard</source>
        <translation>E[N] au seuil supérieur</translation>
    </message>
</context>
<context>
    <name>lqas::DesignRuleCells</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1, target %2: no rule keeps the upper risk within its level</source>
        <translation>%1, objectif %2&#xa0;: aucune règle ne garde le risque supérieur dans son niveau</translation>
    </message>
    <message>
        <source>%1, target %2, lower standard %3: r = %4; upper risk %5, lower risk %6</source>
        <translation>%1, objectif %2, seuil inférieur %3&#xa0;: r = %4&#xa0;; risque supérieur %5, risque inférieur %6</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
</context>
<context>
    <name>lqas::FileReading</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 fait plus de %2.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lqas::IndicatorEditor</name>
    <message>
        <source>unassigned</source>
        <translation>non attribuée</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négative</translation>
    </message>
    <message>
        <source>excluded</source>
        <translation>exclue</translation>
    </message>
    <message>
        <source>Kind of answer</source>
        <translation>Type de réponse</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Lower (%)</source>
        <translation>Inférieur (%)</translation>
    </message>
    <message>
        <source>Upper (%)</source>
        <translation>Supérieur (%)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Answers of the indicator&apos;s column</source>
        <translation>Réponses de la colonne de l&apos;indicateur</translation>
    </message>
    <message>
        <source>Add &amp;indicator</source>
        <translation>Ajouter un &amp;indicateur</translation>
    </message>
    <message>
        <source>Re&amp;move indicator</source>
        <translation>Suppri&amp;mer l&apos;indicateur</translation>
    </message>
    <message>
        <source>Answers of the selected indicator&apos;s column:</source>
        <translation>Réponses de la colonne de l&apos;indicateur choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Indicator %1</source>
        <translation>Indicateur %1</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>A blank answer is always excluded</source>
        <translation>Une réponse vide est toujours exclue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a field longer than the %3 bytes an indicators file holds.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas attribuée&#xa0;: l&apos;indicateur %2 aurait un champ de plus de %3 octets, au-delà de ce qu&apos;admet un fichier d&apos;indicateurs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a row longer than the %3 bytes an indicators file holds.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas attribuée&#xa0;: l&apos;indicateur %2 aurait une ligne de plus de %3 octets, au-delà de ce qu&apos;admet un fichier d&apos;indicateurs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicators file would be larger than %2 MiB.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas attribuée&#xa0;: le fichier d&apos;indicateurs dépasserait %2 Mio.</translation>
    </message>
    <message>
        <source>Why the answer was not marked</source>
        <translation>Pourquoi la réponse n&apos;est pas attribuée</translation>
    </message>
    <message>
        <source>Incomplete, not tabulated: choose its column and mark at least one positive and one negative answer.</source>
        <translation>Incomplet, non tabulé&#xa0;: choisissez sa colonne et attribuez au moins une réponse positive et une négative.</translation>
    </message>
    <message>
        <source>Not tabulated until complete: %1. Choose each one&apos;s column and mark at least one positive and one negative answer.</source>
        <translation>Non tabulés tant qu&apos;incomplets&#xa0;: %1. Choisissez la colonne de chacun et attribuez au moins une réponse positive et une négative.</translation>
    </message>
</context>
<context>
    <name>lqas::InputFields</name>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>Smallest sum of risks (balanced)</source>
        <translation>Plus petite somme des risques (équilibrée)</translation>
    </message>
    <message>
        <source>The d whose two risks add up to the least, both within the error levels where any d is.</source>
        <translation>Le d dont la somme des deux risques est la plus petite, les deux risques restant dans les niveaux d&apos;erreur quand un d le permet.</translation>
    </message>
    <message>
        <source>As printed field tables</source>
        <translation>Comme les tables de terrain</translation>
    </message>
    <message>
        <source>The largest d whose upper risk is within its level, as the manuals&apos; tables print it.</source>
        <translation>Le plus grand d dont le risque supérieur reste dans son niveau, comme l&apos;impriment les tables des manuels.</translation>
    </message>
    <message>
        <source>Balanced: the smallest sum of the two risks. Field tables: the largest d whose upper risk is within its level, or no rule where none is.</source>
        <translation>Équilibrée&#xa0;: la plus petite somme des deux risques. Tables de terrain&#xa0;: le plus grand d dont le risque supérieur reste dans son niveau, ou aucune règle s&apos;il n&apos;y en a pas.</translation>
    </message>
    <message>
        <source>Type a number for the %1.</source>
        <translation>Saisissez un nombre dans le champ «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>lqas::LocaleNumbers</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>lqas::OcPage</name>
    <message>
        <source>Population size</source>
        <translation>Taille de la population</translation>
    </message>
    <message>
        <source>Standards (optional)</source>
        <translation>Seuils (facultatifs)</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Plan &amp;%1</source>
        <translation>Plan &amp;%1</translation>
    </message>
    <message>
        <source>Plan %1 sample size</source>
        <translation>Taille d&apos;échantillon du plan %1</translation>
    </message>
    <message>
        <source>Plan %1 decision rule d</source>
        <translation>Règle de décision d du plan %1</translation>
    </message>
    <message>
        <source>Plan %1 population size</source>
        <translation>Taille de la population du plan %1</translation>
    </message>
    <message>
        <source>Plans drawn</source>
        <translation>Plans tracés</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinie</translation>
    </message>
    <message>
        <source>r = d + 1</source>
        <translation>r = d + 1</translation>
    </message>
    <message>
        <source>Upper risk (%)</source>
        <translation>Risque supérieur (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risque inférieur (%)</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Courbe d&apos;efficacité</translation>
    </message>
</context>
<context>
    <name>lqas::OcPlotWidget</name>
    <message>
        <source>True level (%)</source>
        <translation>Niveau réel (%)</translation>
    </message>
    <message>
        <source>P(classified above) (%)</source>
        <translation>P(classée au-dessus) (%)</translation>
    </message>
    <message>
        <source>lower %1 %: ≤ %2 %</source>
        <translation>inférieur %1&#xa0;%&#xa0;: ≤ %2&#xa0;%</translation>
    </message>
    <message>
        <source>upper %1 %: ≥ %2 %</source>
        <translation>supérieur %1&#xa0;%&#xa0;: ≥ %2&#xa0;%</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Courbe d&apos;efficacité</translation>
    </message>
    <message>
        <source>P(classified in the class) (%)</source>
        <translation>P(classé dans la classe) (%)</translation>
    </message>
    <message>
        <source>E[N] (% of n)</source>
        <translation>E[N] (% de n)</translation>
    </message>
</context>
<context>
    <name>lqas::PageHeading</name>
    <message>
        <source>Lower standard %1 %, upper standard %2 %</source>
        <translation>Seuil inférieur %1&#xa0;%, seuil supérieur %2&#xa0;%</translation>
    </message>
    <message>
        <source>Error levels: upper %1 %, lower %2 %</source>
        <translation>Niveaux d&apos;erreur&#xa0;: supérieur %1&#xa0;%, inférieur %2&#xa0;%</translation>
    </message>
    <message>
        <source>Rules as printed field tables choose them: the largest d whose upper risk is within its level</source>
        <translation>Règles choisies comme dans les tables de terrain&#xa0;: le plus grand d dont le risque supérieur reste dans son niveau</translation>
    </message>
    <message>
        <source>Rules with the smallest sum of risks (balanced)</source>
        <translation>Règles de plus petite somme des risques (équilibrées)</translation>
    </message>
    <message>
        <source>Population size %1</source>
        <translation>Taille de la population %1</translation>
    </message>
    <message>
        <source>Infinite population</source>
        <translation>Population infinie</translation>
    </message>
</context>
<context>
    <name>lqas::PagePrinter</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>L&apos;exportation a été annulée&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>lqas::PlanCurves</name>
    <message>
        <source>n = %1, d = %2</source>
        <translation>n = %1, d = %2</translation>
    </message>
    <message>
        <source>n = %1, d = %2, N = %3</source>
        <translation>n = %1, d = %2, N = %3</translation>
    </message>
</context>
<context>
    <name>lqas::PlansPage</name>
    <message>
        <source>Population size</source>
        <translation>Taille de la population</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>No plans found! No sample size from %1 fits in a population of %2.</source>
        <translation>Aucun plan trouvé&#xa0;! Aucune taille d&apos;échantillon à partir de %1 ne tient dans une population de %2.</translation>
    </message>
    <message>
        <source>No plans found!</source>
        <translation>Aucun plan trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>The smallest sample size whose risks are within both error levels</source>
        <translation>La plus petite taille d&apos;échantillon dont les risques restent dans les deux niveaux d&apos;erreur</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>r = d + 1</source>
        <translation>r = d + 1</translation>
    </message>
    <message>
        <source>Upper risk (%)</source>
        <translation>Risque supérieur (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risque inférieur (%)</translation>
    </message>
</context>
<context>
    <name>lqas::PlotExport</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Courbe d&apos;efficacité</translation>
    </message>
    <message>
        <source>Choose a file ending in .png, .svg or .pdf.</source>
        <translation>Choisissez un fichier en .png, .svg ou .pdf.</translation>
    </message>
</context>
<context>
    <name>lqas::RecordsPage</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Niveau d&apos;erreur supérieur</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Niveau d&apos;erreur inférieur</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Choix de la règle</translation>
    </message>
    <message>
        <source>Open a records file, one row per respondent, or drop one here.</source>
        <translation>Ouvrez un fichier de fiches, une ligne par personne interrogée, ou déposez-en un ici.</translation>
    </message>
    <message>
        <source>No areas file: the areas are those the records name.</source>
        <translation>Pas de fichier de zones&#xa0;: les zones sont celles que nomment les fiches.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No areas file</source>
        <translation>Sans fichier de zones</translation>
    </message>
    <message>
        <source>Area column</source>
        <translation>Colonne des zones</translation>
    </message>
    <message>
        <source>Why nothing is tabulated</source>
        <translation>Pourquoi rien n&apos;est tabulé</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Couverture globale</translation>
    </message>
    <message>
        <source>Tabulating</source>
        <translation>Tabulation en cours</translation>
    </message>
    <message>
        <source>&amp;Open records…</source>
        <translation>&amp;Ouvrir des fiches…</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>A&amp;rea column:</source>
        <translation>Colonne des &amp;zones&#xa0;:</translation>
    </message>
    <message>
        <source>Open &amp;areas file…</source>
        <translation>Ouvrir un fic&amp;hier de zones…</translation>
    </message>
    <message>
        <source>Error levels</source>
        <translation>Niveaux d&apos;erreur</translation>
    </message>
    <message>
        <source>&amp;Upper error level:</source>
        <translation>Niveau d&apos;erreur su&amp;périeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lower error level:</source>
        <translation>Niveau d&apos;erreur infé&amp;rieur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>&amp;Choix de la règle&#xa0;:</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Loa&amp;d…</source>
        <translation>Char&amp;ger…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Enregi&amp;strer…</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>E&amp;xport overall CSV…</source>
        <translation>E&amp;xporter le CSV global…</translation>
    </message>
    <message>
        <source>Records: %1, areas from the column %2</source>
        <translation>Fiches&#xa0;: %1, zones tirées de la colonne %2</translation>
    </message>
    <message>
        <source>Areas file: %1</source>
        <translation>Fichier de zones&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing is tabulated yet.</source>
        <translation>Rien n&apos;est encore tabulé.</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 n&apos;a pas été lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Fiches&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add an indicator, or load an indicators file, to tabulate the records.</source>
        <translation>Ajoutez un indicateur, ou chargez un fichier d&apos;indicateurs, pour tabuler les fiches.</translation>
    </message>
    <message>
        <source>The tabulation was cancelled; change an input to tabulate again.</source>
        <translation>La tabulation a été annulée&#xa0;; modifiez une donnée pour tabuler à nouveau.</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The indicator %1: %2</source>
        <translation>L&apos;indicateur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open Areas File</source>
        <translation>Ouvrir un fichier de zones</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Load Indicators</source>
        <translation>Charger des indicateurs</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Indicators</source>
        <translation>Enregistrer les indicateurs</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Overall CSV</source>
        <translation>Exporter le CSV global</translation>
    </message>
    <message>
        <source>Survey records</source>
        <translation>Fiches d&apos;enquête</translation>
    </message>
    <message>
        <source>Reading the column&apos;s answers was cancelled; select an indicator to read them again.</source>
        <translation>La lecture des réponses de la colonne a été annulée&#xa0;; choisissez un indicateur pour les relire.</translation>
    </message>
    <message>
        <source>Choose an indicator&apos;s column and mark at least one positive and one negative answer to tabulate the records.</source>
        <translation>Choisissez la colonne d&apos;un indicateur et attribuez au moins une réponse positive et une négative pour tabuler les fiches.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1: column %2, standards %3 % and %4 %, %5 classes; positive %6; negative %7; excluded %8</source>
        <translation>%1&#xa0;: colonne %2, seuils %3&#xa0;% et %4&#xa0;%, %5 classes&#xa0;; positives %6&#xa0;; négatives %7&#xa0;; exclues %8</translation>
    </message>
</context>
<context>
    <name>lqas::ResultNote</name>
    <message>
        <source>Results out of date</source>
        <translation>Résultats périmés</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Out of date: the results below are from the last inputs accepted. %1</source>
        <translation>Périmés&#xa0;: les résultats ci-dessous viennent des dernières saisies acceptées. %1</translation>
    </message>
    <message>
        <source>The saved inputs are refused: the results below are of the built-in inputs. %1</source>
        <translation>Les saisies enregistrées sont refusées&#xa0;: les résultats ci-dessous sont ceux des saisies par défaut. %1</translation>
    </message>
</context>
<context>
    <name>lqas::RuleWording</name>
    <message>
        <source>An area is classified above when at least r = d + 1 of its n sampled cases are positive (the decision rule r of field manuals); with d or fewer it is below.</source>
        <translation>Une zone est classée au-dessus lorsqu&apos;au moins r = d + 1 de ses n cas échantillonnés sont positifs (la règle de décision r des manuels de terrain)&#xa0;; avec d ou moins, elle est en dessous.</translation>
    </message>
</context>
<context>
    <name>lqas::RulesPage</name>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Smallest sample size</source>
        <translation>Plus petite taille d&apos;échantillon</translation>
    </message>
    <message>
        <source>Largest sample size</source>
        <translation>Plus grande taille d&apos;échantillon</translation>
    </message>
    <message>
        <source>First target</source>
        <translation>Premier objectif</translation>
    </message>
    <message>
        <source>Last target</source>
        <translation>Dernier objectif</translation>
    </message>
    <message>
        <source>Target step</source>
        <translation>Pas des objectifs</translation>
    </message>
    <message>
        <source>Gap to the lower standard</source>
        <translation>Écart au seuil inférieur</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Niveau d&apos;erreur supérieur</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Niveau d&apos;erreur inférieur</translation>
    </message>
    <message>
        <source>Population size</source>
        <translation>Taille de la population</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Choix de la règle</translation>
    </message>
    <message>
        <source>Decision rules</source>
        <translation>Règles de décision</translation>
    </message>
    <message>
        <source>Sa&amp;mple sizes from:</source>
        <translation>Tailles d&apos;é&amp;chantillon de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;à&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;argets from:</source>
        <translation>Ob&amp;jectifs de&#xa0;:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>in &amp;steps of:</source>
        <translation>par pa&amp;s de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Gap below target:</source>
        <translation>Écart sous l&apos;ob&amp;jectif&#xa0;:</translation>
    </message>
    <message>
        <source>Upper error &amp;level:</source>
        <translation>Niveau d&apos;erreur su&amp;périeur&#xa0;:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Niveau d&apos;erreur infé&amp;rieur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Population size:</source>
        <translation>&amp;Taille de la population&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>&amp;Choix de la règle&#xa0;:</translation>
    </message>
    <message>
        <source>Sample sizes %1 to %2</source>
        <translation>Tailles d&apos;échantillon de %1 à %2</translation>
    </message>
    <message>
        <source>Targets %1 to %2 in steps of %3, the lower standard %4 below</source>
        <translation>Objectifs de %1 à %2 par pas de %3, le seuil inférieur %4 en dessous</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>n = %1, target %2: no rule keeps the upper risk within its level</source>
        <translation>n = %1, objectif %2&#xa0;: aucune règle ne maintient le risque supérieur dans son niveau</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks a lower risk outside its level, &quot;none&quot; a target no rule meets</source>
        <translation>Chaque case&#xa0;: la règle r = d + 1, puis d, comme dans 13 (d 12)&#xa0;; * marque un risque inférieur hors de son niveau, «&#xa0;aucune&#xa0;» un objectif qu&apos;aucune règle n&apos;atteint</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks risks outside the error levels</source>
        <translation>Chaque case&#xa0;: la règle r = d + 1, puis d, comme dans 13 (d 12)&#xa0;; * marque des risques hors des niveaux d&apos;erreur</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 %</source>
        <translation>n = %1, objectif %2, seuil inférieur %3&#xa0;: r = %5 (d = %4)&#xa0;; risque supérieur %6&#xa0;%, risque inférieur %7&#xa0;%</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 % (not both within the error levels)</source>
        <translation>n = %1, objectif %2, seuil inférieur %3&#xa0;: r = %5 (d = %4)&#xa0;; risque supérieur %6&#xa0;%, risque inférieur %7&#xa0;% (pas tous deux dans les niveaux d&apos;erreur)</translation>
    </message>
    <message>
        <source>Working out the grid</source>
        <translation>Calcul de la grille en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Working out the grid was cancelled; change an input to work it out again.</source>
        <translation>Le calcul de la grille a été annulé&#xa0;; modifiez une donnée pour la calculer à nouveau.</translation>
    </message>
    <message>
        <source>Clusters &amp;k from:</source>
        <translation>Grappes &amp;k de&#xa0;:</translation>
    </message>
    <message>
        <source>Fewest clusters</source>
        <translation>Le moins de grappes</translation>
    </message>
    <message>
        <source>Most clusters</source>
        <translation>Le plus de grappes</translation>
    </message>
</context>
<context>
    <name>lqas::SleacPanel</name>
    <message>
        <source>no cases</source>
        <translation>aucun cas</translation>
    </message>
    <message>
        <source>Lower standard</source>
        <translation>Seuil inférieur</translation>
    </message>
    <message>
        <source>Upper standard</source>
        <translation>Seuil supérieur</translation>
    </message>
    <message>
        <source>Recovering factor</source>
        <translation>Facteur de guérison</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Deux&#xa0;: au-dessus ou en dessous de la règle</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Trois&#xa0;: faible, moyenne ou élevée</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Choix de la règle</translation>
    </message>
    <message>
        <source>SLEAC areas</source>
        <translation>Zones SLEAC</translation>
    </message>
    <message>
        <source>Overall estimates</source>
        <translation>Estimations globales</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problèmes dans le fichier</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, cases_in, cases_out, rec_in and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Ouvrez un fichier CSV aux colonnes area, cases_in, cases_out, rec_in et, au besoin, population, déposez-en un ici ou collez des lignes copiées d&apos;un tableur.</translation>
    </message>
    <message>
        <source>SLEAC table: %1</source>
        <translation>Table SLEAC&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 n&apos;a pas été lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Cases in</source>
        <translation>Cas dans le programme</translation>
    </message>
    <message>
        <source>Cases out</source>
        <translation>Cas hors du programme</translation>
    </message>
    <message>
        <source>Recovering in</source>
        <translation>En guérison dans le programme</translation>
    </message>
    <message>
        <source>Recovering out</source>
        <translation>En guérison hors du programme</translation>
    </message>
    <message>
        <source>Case finding (%)</source>
        <translation>Dépistage (%)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Treatment coverage (%)</source>
        <translation>Couverture du traitement (%)</translation>
    </message>
    <message>
        <source>Recovering factor: %1</source>
        <translation>Facteur de guérison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Classes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lo&amp;wer standard (%):</source>
        <translation>Seuil i&amp;nférieur (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Upper standar&amp;d (%):</source>
        <translation>Seuil supérie&amp;ur (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Recoverin&amp;g factor:</source>
        <translation>Facteur de &amp;guérison&#xa0;:</translation>
    </message>
    <message>
        <source>Cl&amp;asses:</source>
        <translation>C&amp;lasses&#xa0;:</translation>
    </message>
    <message>
        <source>Cho&amp;ice of rule:</source>
        <translation>Choi&amp;x de la règle&#xa0;:</translation>
    </message>
    <message>
        <source>Ope&amp;n SLEAC CSV…</source>
        <translation>Ou&amp;vrir un CSV SLEAC…</translation>
    </message>
    <message>
        <source>Save repor&amp;t…</source>
        <translation>Enregistrer le rappor&amp;t…</translation>
    </message>
</context>
<context>
    <name>lqas::SurveyPage</name>
    <message>
        <source>below</source>
        <translation>en dessous</translation>
    </message>
    <message>
        <source>above</source>
        <translation>au-dessus</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sans règle</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>No d keeps the upper risk within its level: the area cannot be classified</source>
        <translation>Aucun d ne maintient le risque supérieur dans son niveau&#xa0;: la zone ne peut pas être classée</translation>
    </message>
    <message>
        <source>The rule&apos;s risks are not both within the error levels</source>
        <translation>Les risques de la règle ne sont pas tous deux dans les niveaux d&apos;erreur</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Default population size</source>
        <translation>Taille de population par défaut</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>&amp;Choix de la règle&#xa0;:</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Choix de la règle</translation>
    </message>
    <message>
        <source>&amp;Open CSV…</source>
        <translation>&amp;Ouvrir un CSV…</translation>
    </message>
    <message>
        <source>Classified areas</source>
        <translation>Zones classées</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Couverture globale</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problèmes dans le fichier</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, n, positives and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Ouvrez un fichier CSV avec les colonnes area, n, positives et, si besoin, population, déposez-en un ici, ou collez des lignes copiées d&apos;un tableur.</translation>
    </message>
    <message>
        <source>Survey: %1</source>
        <translation>Enquête&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 n&apos;a pas été lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Positives</source>
        <translation>Positifs</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>r = d + 1</source>
        <translation>r = d + 1</translation>
    </message>
    <message>
        <source>Upper risk (%)</source>
        <translation>Risque supérieur (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risque inférieur (%)</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Résultats de l&apos;enquête</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below, %3 without a rule.</source>
        <translation>
            <numerusform>%n zone&#xa0;: %1 au-dessus, %2 en dessous, %3 sans règle.</numerusform>
            <numerusform>%n zones&#xa0;: %1 au-dessus, %2 en dessous, %3 sans règle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below.</source>
        <translation>
            <numerusform>%n zone&#xa0;: %1 au-dessus, %2 en dessous.</numerusform>
            <numerusform>%n zones&#xa0;: %1 au-dessus, %2 en dessous.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Couverture globale %1, intervalle à 95&#xa0;% de %2 à %3, pondérée par la population.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Couverture globale %1, intervalle à 95&#xa0;% de %2 à %3, zones de même poids.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), weighted by population.</source>
        <translation>Couverture globale %1, intervalle à 95&#xa0;% indéfini (une zone a n = 1), pondérée par la population.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Couverture globale %1, intervalle à 95&#xa0;% indéfini (une zone a n = 1), zones de même poids.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 low, %2 moderate, %3 high.</source>
        <translation>
            <numerusform>%n zone&#xa0;: %1 faible, %2 moyenne, %3 élevée.</numerusform>
            <numerusform>%n zones&#xa0;: %1 faibles, %2 moyennes, %3 élevées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cla&amp;sses:</source>
        <translation>Cla&amp;sses&#xa0;:</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Deux&#xa0;: au-dessus ou en dessous de la règle</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Trois&#xa0;: faible, moyenne ou élevée</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Classes&#xa0;: %1</translation>
    </message>
    <message>
        <source>d low</source>
        <translation>d faible</translation>
    </message>
    <message>
        <source>d high</source>
        <translation>d élevée</translation>
    </message>
    <message>
        <source>Classifying</source>
        <translation>Classement en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The classification was cancelled; change an input to classify again.</source>
        <translation>Le classement a été annulé&#xa0;; modifiez une donnée pour classer à nouveau.</translation>
    </message>
    <message>
        <source>Coverage survey</source>
        <translation>Enquête de couverture</translation>
    </message>
    <message>
        <source>SLEAC: case finding and treatment coverage</source>
        <translation>SLEAC&#xa0;: dépistage et couverture du traitement</translation>
    </message>
    <message>
        <source>Kind of table</source>
        <translation>Type de table</translation>
    </message>
</context>
<context>
    <name>lqas::TableSource</name>
    <message>
        <source>Pasted rows</source>
        <translation>Lignes collées</translation>
    </message>
    <message>
        <source>Dropped rows</source>
        <translation>Lignes déposées</translation>
    </message>
</context>
<context>
    <name>lqas::TabulationCells</name>
    <message numerus="yes">
        <source>%1: %n area(s), %2 low, %3 moderate, %4 high.</source>
        <translation>
            <numerusform>%1&#xa0;: %n zone&#xa0;; couverture faible&#xa0;: %2, moyenne&#xa0;: %3, élevée&#xa0;: %4.</numerusform>
            <numerusform>%1&#xa0;: %n zones&#xa0;; couverture faible&#xa0;: %2, moyenne&#xa0;: %3, élevée&#xa0;: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below, %4 without a rule.</source>
        <translation>
            <numerusform>%1&#xa0;: %n zone, %2 au-dessus, %3 en dessous, %4 sans règle.</numerusform>
            <numerusform>%1&#xa0;: %n zones, %2 au-dessus, %3 en dessous, %4 sans règle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below.</source>
        <translation>
            <numerusform>%1&#xa0;: %n zone, %2 au-dessus, %3 en dessous.</numerusform>
            <numerusform>%1&#xa0;: %n zones, %2 au-dessus, %3 en dessous.</numerusform>
        </translation>
    </message>
    <message>
        <source>below</source>
        <translation>en dessous</translation>
    </message>
    <message>
        <source>above</source>
        <translation>au-dessus</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sans règle</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval undefined (an area has n = 1), weighted by population.</source>
        <translation>Couverture %1, intervalle à 95&#xa0;% indéfini (une zone a n = 1), pondérée par la population.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Couverture %1, intervalle à 95&#xa0;% indéfini (une zone a n = 1), zones de même poids.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Couverture %1, intervalle à 95&#xa0;% de %2 à %3, pondérée par la population.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Couverture %1, intervalle à 95&#xa0;% de %2 à %3, zones de même poids.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>No record names this area</source>
        <translation>Aucune fiche ne nomme cette zone</translation>
    </message>
    <message>
        <source>No answer counts for this indicator here</source>
        <translation>Aucune réponse ne compte ici pour cet indicateur</translation>
    </message>
    <message>
        <source>%1: no area has an answer that counts.</source>
        <translation>%1&#xa0;: aucune zone n&apos;a de réponse qui compte.</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n excluded</source>
        <translation>
            <numerusform>%1&#xa0;; %n exclue</numerusform>
            <numerusform>%1&#xa0;; %n exclues</numerusform>
        </translation>
    </message>
    <message>
        <source>L</source>
        <comment>initial of the class low</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of the class moderate</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>H</source>
        <comment>initial of the class high</comment>
        <translation>É</translation>
    </message>
    <message>
        <source>Each cell: positives/n and the class, ▲ above or ▼ below the rule (two classes), %1 low, %2 moderate or %3 high (three classes); * marks a rule whose risks are not both within the error levels, ? an n without a rule, - an area without records.</source>
        <translation>Chaque case&#xa0;: positifs/n et la classe, ▲ au-dessus ou ▼ en dessous de la règle (deux classes), %1 faible, %2 moyenne ou %3 élevée (trois classes)&#xa0;; * marque une règle dont les risques ne sont pas tous deux dans les niveaux d&apos;erreur, ? un n sans règle, - une zone sans fiches.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchApplication</name>
    <message>
        <source>An unexpected error stopped the action.</source>
        <translation>Une erreur inattendue a interrompu l&apos;action.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchCommandLine</name>
    <message>
        <source>Plans, decision rules, operating characteristics and survey classification for LQAS.</source>
        <translation>Plans, règles de décision, courbes d&apos;efficacité et classement des enquêtes pour le LQAS.</translation>
    </message>
    <message>
        <source>Use a dark palette.</source>
        <translation>Utiliser une palette sombre.</translation>
    </message>
    <message>
        <source>Show the workbench in a language (en, fr, es, pt) this once.</source>
        <translation>Afficher LQAS Workbench dans une langue (en, fr, es, pt), pour cette fois seulement.</translation>
    </message>
    <message>
        <source>Field records to open on the Survey records page.</source>
        <translation>Fiches de terrain à ouvrir sur la page Fiches d&apos;enquête.</translation>
    </message>
    <message>
        <source>An indicators file for the records.</source>
        <translation>Un fichier d&apos;indicateurs pour les fiches.</translation>
    </message>
    <message>
        <source>An areas file for the records.</source>
        <translation>Un fichier de zones pour les fiches.</translation>
    </message>
    <message>
        <source>A survey CSV to open.</source>
        <translation>Un fichier CSV d&apos;enquête à ouvrir.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchWindow</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Survey…</source>
        <translation>&amp;Ouvrir une enquête…</translation>
    </message>
    <message>
        <source>Export Table as &amp;CSV…</source>
        <translation>Exporter le tableau en &amp;CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export C&amp;urve…</source>
        <translation>Exporter la co&amp;urbe…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Shift+U</translation>
    </message>
    <message>
        <source>Export Page as P&amp;DF…</source>
        <translation>Exporter la page en P&amp;DF…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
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
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>&amp;Paste Survey Rows</source>
        <translation>Co&amp;ller des lignes d&apos;enquête</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About LQAS Workbench</source>
        <translation>À &amp;propos de LQAS Workbench</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>LQAS Workbench</source>
        <translation>LQAS Workbench</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>This page has no curve.</source>
        <translation>Cette page n&apos;a pas de courbe.</translation>
    </message>
    <message>
        <source>No curve is drawn.</source>
        <translation>Aucune courbe n&apos;est tracée.</translation>
    </message>
    <message>
        <source>Open Survey</source>
        <translation>Ouvrir une enquête</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Exporter le tableau en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Curve</source>
        <translation>Exporter la courbe</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV points (*.csv)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf);;Points CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Page as PDF</source>
        <translation>Exporter la page en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>About LQAS Workbench</source>
        <translation>À propos de LQAS Workbench</translation>
    </message>
    <message>
        <source>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Sampling plans, decision rules, operating characteristics and survey classification for lot quality assurance sampling, with exact risks.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Plans d&apos;échantillonnage, règles de décision, courbes d&apos;efficacité et classement des enquêtes pour l&apos;échantillonnage par lots pour l&apos;assurance de la qualité (LQAS), avec des risques exacts.&lt;/p&gt;&lt;p&gt;Publié sous la licence MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>&amp;Plans</source>
        <translation>&amp;Plans</translation>
    </message>
    <message>
        <source>&amp;Decision rules</source>
        <translation>Règles de &amp;décision</translation>
    </message>
    <message>
        <source>&amp;Operating characteristic</source>
        <translation>&amp;Courbe d&apos;efficacité</translation>
    </message>
    <message>
        <source>Survey &amp;results</source>
        <translation>&amp;Résultats de l&apos;enquête</translation>
    </message>
    <message>
        <source>Survey re&amp;cords</source>
        <translation>&amp;Fiches d&apos;enquête</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
</TS>
