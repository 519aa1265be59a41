<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>lqas::ClassFields</name>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Thresholds from the standards</source>
        <translation>d bajo y d alto a partir de los umbrales</translation>
    </message>
    <message>
        <source>Summary of correct classification</source>
        <translation>Resumen de la clasificación correcta</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Clases:</translation>
    </message>
    <message>
        <source>d low:</source>
        <translation>d bajo:</translation>
    </message>
    <message>
        <source>d high:</source>
        <translation>d alto:</translation>
    </message>
</context>
<context>
    <name>lqas::CoveragePlotWidget</name>
    <message>
        <source>Coverage (%)</source>
        <translation>Cobertura (%)</translation>
    </message>
    <message>
        <source>coverage, 95 % interval</source>
        <translation>cobertura, intervalo del 95 %</translation>
    </message>
    <message>
        <source>lower standard</source>
        <translation>umbral inferior</translation>
    </message>
    <message>
        <source>upper standard</source>
        <translation>umbral superior</translation>
    </message>
    <message>
        <source>Coverage by indicator</source>
        <translation>Cobertura por indicador</translation>
    </message>
</context>
<context>
    <name>lqas::CriteriaFields</name>
    <message>
        <source>Standards</source>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>Lower standard (%)</source>
        <translation>Umbral inferior (%)</translation>
    </message>
    <message>
        <source>Upper standard (%)</source>
        <translation>Umbral superior (%)</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nivel de error superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nivel de error inferior</translation>
    </message>
    <message>
        <source>&amp;Lower standard (%):</source>
        <translation>Umbral &amp;inferior (%):</translation>
    </message>
    <message>
        <source>&amp;Upper standard (%):</source>
        <translation>Umbral &amp;superior (%):</translation>
    </message>
    <message>
        <source>U&amp;pper error level:</source>
        <translation>Nivel de error su&amp;perior:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Nivel de e&amp;rror inferior:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s label</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>lqas::DesignCurveView</name>
    <message>
        <source>%1, three classes: d low = %2, d high = %3</source>
        <translation>%1, tres clases: d bajo = %2, d alto = %3</translation>
    </message>
    <message>
        <source>Level (%)</source>
        <translation>Nivel (%)</translation>
    </message>
    <message>
        <source>P(above)</source>
        <translation>P(por encima)</translation>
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
        <translation>Clasificados correctamente, en promedio sobre los niveles reales 1–100 %: bajo %1, moderado %2, alto %3, en conjunto %4. Clasificados con error grave: %5.</translation>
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
        <translation>P(bajo)</translation>
    </message>
    <message>
        <source>P(moderate)</source>
        <translation>P(moderado)</translation>
    </message>
    <message>
        <source>P(high)</source>
        <translation>P(alto)</translation>
    </message>
</context>
<context>
    <name>lqas::DesignFields</name>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Simple random sample</source>
        <translation>Muestra aleatoria simple</translation>
    </message>
    <message>
        <source>Clusters</source>
        <translation>Conglomerados</translation>
    </message>
    <message>
        <source>Number of clusters k</source>
        <translation>Número de conglomerados k</translation>
    </message>
    <message>
        <source>People per cluster m</source>
        <translation>Personas por conglomerado m</translation>
    </message>
    <message>
        <source>Beta-binomial</source>
        <translation>Beta-binomial</translation>
    </message>
    <message>
        <source>Binomial-scaled</source>
        <translation>Binomial escalado</translation>
    </message>
    <message>
        <source>Effective sample size</source>
        <translation>Tamaño de muestra efectivo</translation>
    </message>
    <message>
        <source>Intra-cluster correlation ρ</source>
        <translation>Correlación intraconglomerado ρ</translation>
    </message>
    <message>
        <source>Cluster SD (points)</source>
        <translation>DE de los conglomerados (puntos)</translation>
    </message>
    <message>
        <source>Design effect</source>
        <translation>Efecto de diseño</translation>
    </message>
    <message>
        <source>Whole percent</source>
        <translation>Porcentaje entero</translation>
    </message>
    <message>
        <source>Exact (risk ≤ level)</source>
        <translation>Exacta (riesgo ≤ nivel)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Above only</source>
        <translation>Solo por encima</translation>
    </message>
    <message>
        <source>Below only</source>
        <translation>Solo por debajo</translation>
    </message>
    <message>
        <source>After each person</source>
        <translation>Tras cada persona</translation>
    </message>
    <message>
        <source>At a cluster&apos;s end</source>
        <translation>Al final de un conglomerado</translation>
    </message>
    <message>
        <source>Smallest lot only</source>
        <translation>Solo el lote más pequeño</translation>
    </message>
    <message>
        <source>Search over:</source>
        <translation>Buscar sobre:</translation>
    </message>
    <message>
        <source>People per cluster (m):</source>
        <translation>Personas por conglomerado (m):</translation>
    </message>
    <message>
        <source>Clusters (k):</source>
        <translation>Conglomerados (k):</translation>
    </message>
    <message>
        <source>Largest searched:</source>
        <translation>Mayor buscado:</translation>
    </message>
    <message>
        <source>Cluster model:</source>
        <translation>Modelo de conglomerado:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>Parameter value:</source>
        <translation>Valor del parámetro:</translation>
    </message>
    <message>
        <source>Clusters in the lot (C):</source>
        <translation>Conglomerados en el lote (C):</translation>
    </message>
    <message>
        <source>Risk rule:</source>
        <translation>Regla del riesgo:</translation>
    </message>
    <message>
        <source>Curtailment:</source>
        <translation>Interrupción anticipada:</translation>
    </message>
    <message>
        <source>Stop checked:</source>
        <translation>Parada comprobada:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Sampling:</source>
        <translation>Muestreo:</translation>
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
        <translation>Riesgo superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Riesgo inferior (%)</translation>
    </message>
    <message>
        <source>E[N] at the lower standard</source>
        <translation>E[N] en el umbral inferior</translation>
    </message>
    <message>
        <source>E[N] at the upper standard</source>
        <translation>E[N] en el umbral superior</translation>
    </message>
</context>
<context>
    <name>lqas::DesignRuleCells</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1, target %2: no rule keeps the upper risk within its level</source>
        <translation>%1, meta %2: ninguna regla mantiene el riesgo superior dentro de su nivel</translation>
    </message>
    <message>
        <source>%1, target %2, lower standard %3: r = %4; upper risk %5, lower risk %6</source>
        <translation>%1, meta %2, umbral inferior %3: r = %4; riesgo superior %5, riesgo inferior %6</translation>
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
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 ocupa más de %2.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>lqas::IndicatorEditor</name>
    <message>
        <source>unassigned</source>
        <translation>sin asignar</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiva</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativa</translation>
    </message>
    <message>
        <source>excluded</source>
        <translation>excluida</translation>
    </message>
    <message>
        <source>Kind of answer</source>
        <translation>Tipo de respuesta</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Lower (%)</source>
        <translation>Inferior (%)</translation>
    </message>
    <message>
        <source>Upper (%)</source>
        <translation>Superior (%)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Answers of the indicator&apos;s column</source>
        <translation>Respuestas de la columna del indicador</translation>
    </message>
    <message>
        <source>Add &amp;indicator</source>
        <translation>Añadir &amp;indicador</translation>
    </message>
    <message>
        <source>Re&amp;move indicator</source>
        <translation>&amp;Quitar indicador</translation>
    </message>
    <message>
        <source>Answers of the selected indicator&apos;s column:</source>
        <translation>Respuestas de la columna del indicador seleccionado:</translation>
    </message>
    <message>
        <source>Indicator %1</source>
        <translation>Indicador %1</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(en blanco)</translation>
    </message>
    <message>
        <source>A blank answer is always excluded</source>
        <translation>Una respuesta en blanco siempre se excluye</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a field longer than the %3 bytes an indicators file holds.</source>
        <translation>«%1» no se ha asignado: el indicador %2 tendría un campo de más de %3 bytes, más de lo que admite un archivo de indicadores.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a row longer than the %3 bytes an indicators file holds.</source>
        <translation>«%1» no se ha asignado: el indicador %2 tendría una fila de más de %3 bytes, más de lo que admite un archivo de indicadores.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicators file would be larger than %2 MiB.</source>
        <translation>«%1» no se ha asignado: el archivo de indicadores superaría los %2 MiB.</translation>
    </message>
    <message>
        <source>Why the answer was not marked</source>
        <translation>Por qué no se ha asignado la respuesta</translation>
    </message>
    <message>
        <source>Incomplete, not tabulated: choose its column and mark at least one positive and one negative answer.</source>
        <translation>Incompleto, no tabulado: elija su columna y asigne al menos una respuesta positiva y una negativa.</translation>
    </message>
    <message>
        <source>Not tabulated until complete: %1. Choose each one&apos;s column and mark at least one positive and one negative answer.</source>
        <translation>Sin tabular hasta que estén completos: %1. Elija la columna de cada uno y asigne al menos una respuesta positiva y una negativa.</translation>
    </message>
</context>
<context>
    <name>lqas::InputFields</name>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Smallest sum of risks (balanced)</source>
        <translation>Menor suma de riesgos (equilibrada)</translation>
    </message>
    <message>
        <source>The d whose two risks add up to the least, both within the error levels where any d is.</source>
        <translation>El d cuyos dos riesgos suman lo menos posible, con ambos riesgos dentro de los niveles de error cuando algún d lo permite.</translation>
    </message>
    <message>
        <source>As printed field tables</source>
        <translation>Como las tablas de campo</translation>
    </message>
    <message>
        <source>The largest d whose upper risk is within its level, as the manuals&apos; tables print it.</source>
        <translation>El mayor d cuyo riesgo superior queda dentro de su nivel, como lo imprimen las tablas de los manuales.</translation>
    </message>
    <message>
        <source>Balanced: the smallest sum of the two risks. Field tables: the largest d whose upper risk is within its level, or no rule where none is.</source>
        <translation>Equilibrada: la menor suma de los dos riesgos. Tablas de campo: el mayor d cuyo riesgo superior queda dentro de su nivel, o ninguna regla si no lo hay.</translation>
    </message>
    <message>
        <source>Type a number for the %1.</source>
        <translation>Escriba un número en el campo «%1».</translation>
    </message>
</context>
<context>
    <name>lqas::LocaleNumbers</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>lqas::OcPage</name>
    <message>
        <source>Population size</source>
        <translation>Tamaño de la población</translation>
    </message>
    <message>
        <source>Standards (optional)</source>
        <translation>Umbrales (opcionales)</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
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
        <translation>Población</translation>
    </message>
    <message>
        <source>Plan &amp;%1</source>
        <translation>Plan &amp;%1</translation>
    </message>
    <message>
        <source>Plan %1 sample size</source>
        <translation>Tamaño de muestra del plan %1</translation>
    </message>
    <message>
        <source>Plan %1 decision rule d</source>
        <translation>Regla de decisión d del plan %1</translation>
    </message>
    <message>
        <source>Plan %1 population size</source>
        <translation>Tamaño de la población del plan %1</translation>
    </message>
    <message>
        <source>Plans drawn</source>
        <translation>Planes trazados</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>r = d + 1</source>
        <translation>r = d + 1</translation>
    </message>
    <message>
        <source>Upper risk (%)</source>
        <translation>Riesgo superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Riesgo inferior (%)</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Curva característica de operación</translation>
    </message>
</context>
<context>
    <name>lqas::OcPlotWidget</name>
    <message>
        <source>True level (%)</source>
        <translation>Nivel real (%)</translation>
    </message>
    <message>
        <source>P(classified above) (%)</source>
        <translation>P(clasificada por encima) (%)</translation>
    </message>
    <message>
        <source>lower %1 %: ≤ %2 %</source>
        <translation>inferior %1 %: ≤ %2 %</translation>
    </message>
    <message>
        <source>upper %1 %: ≥ %2 %</source>
        <translation>superior %1 %: ≥ %2 %</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Curva característica de operación</translation>
    </message>
    <message>
        <source>P(classified in the class) (%)</source>
        <translation>P(clasificado en la clase) (%)</translation>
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
        <translation>Umbral inferior %1 %, umbral superior %2 %</translation>
    </message>
    <message>
        <source>Error levels: upper %1 %, lower %2 %</source>
        <translation>Niveles de error: superior %1 %, inferior %2 %</translation>
    </message>
    <message>
        <source>Rules as printed field tables choose them: the largest d whose upper risk is within its level</source>
        <translation>Reglas elegidas como en las tablas de campo: el mayor d cuyo riesgo superior queda dentro de su nivel</translation>
    </message>
    <message>
        <source>Rules with the smallest sum of risks (balanced)</source>
        <translation>Reglas con la menor suma de riesgos (equilibradas)</translation>
    </message>
    <message>
        <source>Population size %1</source>
        <translation>Tamaño de la población %1</translation>
    </message>
    <message>
        <source>Infinite population</source>
        <translation>Población infinita</translation>
    </message>
</context>
<context>
    <name>lqas::PagePrinter</name>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>La exportación se canceló; no se escribió nada.</translation>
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
        <translation>Tamaño de la población</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>No plans found! No sample size from %1 fits in a population of %2.</source>
        <translation>¡No se encontró ningún plan! Ningún tamaño de muestra desde %1 cabe en una población de %2.</translation>
    </message>
    <message>
        <source>No plans found!</source>
        <translation>¡No se encontró ningún plan!</translation>
    </message>
    <message>
        <source>The smallest sample size whose risks are within both error levels</source>
        <translation>El menor tamaño de muestra cuyos riesgos quedan dentro de ambos niveles de error</translation>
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
        <translation>Riesgo superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Riesgo inferior (%)</translation>
    </message>
</context>
<context>
    <name>lqas::PlotExport</name>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Curva característica de operación</translation>
    </message>
    <message>
        <source>Choose a file ending in .png, .svg or .pdf.</source>
        <translation>Elija un archivo terminado en .png, .svg o .pdf.</translation>
    </message>
</context>
<context>
    <name>lqas::RecordsPage</name>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nivel de error superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nivel de error inferior</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Elección de la regla</translation>
    </message>
    <message>
        <source>Open a records file, one row per respondent, or drop one here.</source>
        <translation>Abra un archivo de registros, una fila por persona encuestada, o suelte uno aquí.</translation>
    </message>
    <message>
        <source>No areas file: the areas are those the records name.</source>
        <translation>Sin archivo de áreas: las áreas son las que nombran los registros.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No areas file</source>
        <translation>Sin archivo de áreas</translation>
    </message>
    <message>
        <source>Area column</source>
        <translation>Columna de áreas</translation>
    </message>
    <message>
        <source>Why nothing is tabulated</source>
        <translation>Por qué no hay nada tabulado</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Cobertura global</translation>
    </message>
    <message>
        <source>Tabulating</source>
        <translation>Tabulando</translation>
    </message>
    <message>
        <source>&amp;Open records…</source>
        <translation>&amp;Abrir registros…</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>A&amp;rea column:</source>
        <translation>C&amp;olumna de áreas:</translation>
    </message>
    <message>
        <source>Open &amp;areas file…</source>
        <translation>Abrir arc&amp;hivo de áreas…</translation>
    </message>
    <message>
        <source>Error levels</source>
        <translation>Niveles de error</translation>
    </message>
    <message>
        <source>&amp;Upper error level:</source>
        <translation>Nivel de error su&amp;perior:</translation>
    </message>
    <message>
        <source>&amp;Lower error level:</source>
        <translation>Nivel de error in&amp;ferior:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Elección de la &amp;regla:</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Loa&amp;d…</source>
        <translation>Car&amp;gar…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Guar&amp;dar…</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>E&amp;xport overall CSV…</source>
        <translation>E&amp;xportar CSV global…</translation>
    </message>
    <message>
        <source>Records: %1, areas from the column %2</source>
        <translation>Registros: %1, áreas tomadas de la columna %2</translation>
    </message>
    <message>
        <source>Areas file: %1</source>
        <translation>Archivo de áreas: %1</translation>
    </message>
    <message>
        <source>Nothing is tabulated yet.</source>
        <translation>Todavía no hay nada tabulado.</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 no se leyó: %2</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Registros: %1</translation>
    </message>
    <message>
        <source>Add an indicator, or load an indicators file, to tabulate the records.</source>
        <translation>Añada un indicador, o cargue un archivo de indicadores, para tabular los registros.</translation>
    </message>
    <message>
        <source>The tabulation was cancelled; change an input to tabulate again.</source>
        <translation>La tabulación se canceló; cambie un dato para volver a tabular.</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>The indicator %1: %2</source>
        <translation>El indicador %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open Areas File</source>
        <translation>Abrir archivo de áreas</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Load Indicators</source>
        <translation>Cargar indicadores</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Indicators</source>
        <translation>Guardar indicadores</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Overall CSV</source>
        <translation>Exportar CSV global</translation>
    </message>
    <message>
        <source>Survey records</source>
        <translation>Registros de la encuesta</translation>
    </message>
    <message>
        <source>Reading the column&apos;s answers was cancelled; select an indicator to read them again.</source>
        <translation>Se canceló la lectura de las respuestas de la columna; seleccione un indicador para volver a leerlas.</translation>
    </message>
    <message>
        <source>Choose an indicator&apos;s column and mark at least one positive and one negative answer to tabulate the records.</source>
        <translation>Elija la columna de un indicador y asigne al menos una respuesta positiva y una negativa para tabular los registros.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1: column %2, standards %3 % and %4 %, %5 classes; positive %6; negative %7; excluded %8</source>
        <translation>%1: columna %2, umbrales %3 % y %4 %, %5 clases; positivas %6; negativas %7; excluidas %8</translation>
    </message>
</context>
<context>
    <name>lqas::ResultNote</name>
    <message>
        <source>Results out of date</source>
        <translation>Resultados desactualizados</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Out of date: the results below are from the last inputs accepted. %1</source>
        <translation>Desactualizados: los resultados de abajo son de los últimos datos aceptados. %1</translation>
    </message>
    <message>
        <source>The saved inputs are refused: the results below are of the built-in inputs. %1</source>
        <translation>Los datos guardados se rechazan: los resultados de abajo son los de los datos predeterminados. %1</translation>
    </message>
</context>
<context>
    <name>lqas::RuleWording</name>
    <message>
        <source>An area is classified above when at least r = d + 1 of its n sampled cases are positive (the decision rule r of field manuals); with d or fewer it is below.</source>
        <translation>Un área se clasifica por encima cuando al menos r = d + 1 de sus n casos muestreados son positivos (la regla de decisión r de los manuales de campo); con d o menos, queda por debajo.</translation>
    </message>
</context>
<context>
    <name>lqas::RulesPage</name>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Smallest sample size</source>
        <translation>Menor tamaño de muestra</translation>
    </message>
    <message>
        <source>Largest sample size</source>
        <translation>Mayor tamaño de muestra</translation>
    </message>
    <message>
        <source>First target</source>
        <translation>Primera meta</translation>
    </message>
    <message>
        <source>Last target</source>
        <translation>Última meta</translation>
    </message>
    <message>
        <source>Target step</source>
        <translation>Paso de las metas</translation>
    </message>
    <message>
        <source>Gap to the lower standard</source>
        <translation>Distancia al umbral inferior</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nivel de error superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nivel de error inferior</translation>
    </message>
    <message>
        <source>Population size</source>
        <translation>Tamaño de la población</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Elección de la regla</translation>
    </message>
    <message>
        <source>Decision rules</source>
        <translation>Reglas de decisión</translation>
    </message>
    <message>
        <source>Sa&amp;mple sizes from:</source>
        <translation>Tamaños de &amp;muestra desde:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;hasta:</translation>
    </message>
    <message>
        <source>T&amp;argets from:</source>
        <translation>Me&amp;tas desde:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>has&amp;ta:</translation>
    </message>
    <message>
        <source>in &amp;steps of:</source>
        <translation>en pa&amp;sos de:</translation>
    </message>
    <message>
        <source>&amp;Gap below target:</source>
        <translation>&amp;Distancia bajo la meta:</translation>
    </message>
    <message>
        <source>Upper error &amp;level:</source>
        <translation>Nivel de error su&amp;perior:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Nivel de e&amp;rror inferior:</translation>
    </message>
    <message>
        <source>&amp;Population size:</source>
        <translation>Tamaño de la p&amp;oblación:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Elección de la &amp;regla:</translation>
    </message>
    <message>
        <source>Sample sizes %1 to %2</source>
        <translation>Tamaños de muestra de %1 a %2</translation>
    </message>
    <message>
        <source>Targets %1 to %2 in steps of %3, the lower standard %4 below</source>
        <translation>Metas de %1 a %2 en pasos de %3, el umbral inferior %4 por debajo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>n = %1, target %2: no rule keeps the upper risk within its level</source>
        <translation>n = %1, meta %2: ninguna regla mantiene el riesgo superior dentro de su nivel</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks a lower risk outside its level, &quot;none&quot; a target no rule meets</source>
        <translation>Cada celda: la regla r = d + 1, luego d, como en 13 (d 12); * marca un riesgo inferior fuera de su nivel, «ninguna» una meta que ninguna regla cumple</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks risks outside the error levels</source>
        <translation>Cada celda: la regla r = d + 1, luego d, como en 13 (d 12); * marca riesgos fuera de los niveles de error</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 %</source>
        <translation>n = %1, meta %2, umbral inferior %3: r = %5 (d = %4); riesgo superior %6 %, riesgo inferior %7 %</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 % (not both within the error levels)</source>
        <translation>n = %1, meta %2, umbral inferior %3: r = %5 (d = %4); riesgo superior %6 %, riesgo inferior %7 % (no ambos dentro de los niveles de error)</translation>
    </message>
    <message>
        <source>Working out the grid</source>
        <translation>Calculando la cuadrícula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Working out the grid was cancelled; change an input to work it out again.</source>
        <translation>Se canceló el cálculo de la cuadrícula; cambie un dato para volver a calcularla.</translation>
    </message>
    <message>
        <source>Clusters &amp;k from:</source>
        <translation>Conglomerados &amp;k desde:</translation>
    </message>
    <message>
        <source>Fewest clusters</source>
        <translation>Menos conglomerados</translation>
    </message>
    <message>
        <source>Most clusters</source>
        <translation>Más conglomerados</translation>
    </message>
</context>
<context>
    <name>lqas::SleacPanel</name>
    <message>
        <source>no cases</source>
        <translation>sin casos</translation>
    </message>
    <message>
        <source>Lower standard</source>
        <translation>Umbral inferior</translation>
    </message>
    <message>
        <source>Upper standard</source>
        <translation>Umbral superior</translation>
    </message>
    <message>
        <source>Recovering factor</source>
        <translation>Factor de recuperación</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Dos: por encima o por debajo de la regla</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Tres: baja, moderada o alta</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Elección de la regla</translation>
    </message>
    <message>
        <source>SLEAC areas</source>
        <translation>Áreas SLEAC</translation>
    </message>
    <message>
        <source>Overall estimates</source>
        <translation>Estimaciones globales</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problemas en el archivo</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, cases_in, cases_out, rec_in and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Abra un archivo CSV con las columnas area, cases_in, cases_out, rec_in y, si se quiere, population, suelte uno aquí o pegue filas copiadas de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>SLEAC table: %1</source>
        <translation>Tabla SLEAC: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 no se leyó: %2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Cases in</source>
        <translation>Casos en el programa</translation>
    </message>
    <message>
        <source>Cases out</source>
        <translation>Casos fuera</translation>
    </message>
    <message>
        <source>Recovering in</source>
        <translation>En recuperación en el programa</translation>
    </message>
    <message>
        <source>Recovering out</source>
        <translation>En recuperación fuera</translation>
    </message>
    <message>
        <source>Case finding (%)</source>
        <translation>Detección de casos (%)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Treatment coverage (%)</source>
        <translation>Cobertura del tratamiento (%)</translation>
    </message>
    <message>
        <source>Recovering factor: %1</source>
        <translation>Factor de recuperación: %1</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Clases: %1</translation>
    </message>
    <message>
        <source>Lo&amp;wer standard (%):</source>
        <translation>Umbral i&amp;nferior (%):</translation>
    </message>
    <message>
        <source>Upper standar&amp;d (%):</source>
        <translation>Umbral s&amp;uperior (%):</translation>
    </message>
    <message>
        <source>Recoverin&amp;g factor:</source>
        <translation>Factor de recu&amp;peración:</translation>
    </message>
    <message>
        <source>Cl&amp;asses:</source>
        <translation>C&amp;lases:</translation>
    </message>
    <message>
        <source>Cho&amp;ice of rule:</source>
        <translation>Elección de la re&amp;gla:</translation>
    </message>
    <message>
        <source>Ope&amp;n SLEAC CSV…</source>
        <translation>A&amp;brir un CSV SLEAC…</translation>
    </message>
    <message>
        <source>Save repor&amp;t…</source>
        <translation>Guardar el in&amp;forme…</translation>
    </message>
</context>
<context>
    <name>lqas::SurveyPage</name>
    <message>
        <source>below</source>
        <translation>por debajo</translation>
    </message>
    <message>
        <source>above</source>
        <translation>por encima</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sin regla</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderada</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>No d keeps the upper risk within its level: the area cannot be classified</source>
        <translation>Ningún d mantiene el riesgo superior dentro de su nivel: el área no se puede clasificar</translation>
    </message>
    <message>
        <source>The rule&apos;s risks are not both within the error levels</source>
        <translation>Los riesgos de la regla no están ambos dentro de los niveles de error</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Default population size</source>
        <translation>Tamaño de población predeterminado</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Elección de la &amp;regla:</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Elección de la regla</translation>
    </message>
    <message>
        <source>&amp;Open CSV…</source>
        <translation>&amp;Abrir CSV…</translation>
    </message>
    <message>
        <source>Classified areas</source>
        <translation>Áreas clasificadas</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Cobertura global</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problemas en el archivo</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, n, positives and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Abra un archivo CSV con las columnas area, n, positives y, opcionalmente, population, suelte uno aquí o pegue filas copiadas de una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Survey: %1</source>
        <translation>Encuesta: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 no se leyó: %2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Positives</source>
        <translation>Positivos</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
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
        <translation>Riesgo superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Riesgo inferior (%)</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Población</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Resultados de la encuesta</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below, %3 without a rule.</source>
        <translation>
            <numerusform>%n área: %1 por encima, %2 por debajo, %3 sin regla.</numerusform>
            <numerusform>%n áreas: %1 por encima, %2 por debajo, %3 sin regla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below.</source>
        <translation>
            <numerusform>%n área: %1 por encima, %2 por debajo.</numerusform>
            <numerusform>%n áreas: %1 por encima, %2 por debajo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Cobertura global %1, intervalo del 95 % de %2 a %3, ponderada por población.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Cobertura global %1, intervalo del 95 % de %2 a %3, áreas con el mismo peso.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), weighted by population.</source>
        <translation>Cobertura global %1, intervalo del 95 % indefinido (un área tiene n = 1), ponderada por población.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Cobertura global %1, intervalo del 95 % indefinido (un área tiene n = 1), áreas con el mismo peso.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 low, %2 moderate, %3 high.</source>
        <translation>
            <numerusform>%n área: %1 baja, %2 moderada, %3 alta.</numerusform>
            <numerusform>%n áreas: %1 bajas, %2 moderadas, %3 altas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cla&amp;sses:</source>
        <translation>Cla&amp;ses:</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Dos: por encima o por debajo de la regla</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Tres: baja, moderada o alta</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Clases: %1</translation>
    </message>
    <message>
        <source>d low</source>
        <translation>d baja</translation>
    </message>
    <message>
        <source>d high</source>
        <translation>d alta</translation>
    </message>
    <message>
        <source>Classifying</source>
        <translation>Clasificando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The classification was cancelled; change an input to classify again.</source>
        <translation>La clasificación se canceló; cambie un dato para volver a clasificar.</translation>
    </message>
    <message>
        <source>Coverage survey</source>
        <translation>Encuesta de cobertura</translation>
    </message>
    <message>
        <source>SLEAC: case finding and treatment coverage</source>
        <translation>SLEAC: detección de casos y cobertura del tratamiento</translation>
    </message>
    <message>
        <source>Kind of table</source>
        <translation>Tipo de tabla</translation>
    </message>
</context>
<context>
    <name>lqas::TableSource</name>
    <message>
        <source>Pasted rows</source>
        <translation>Filas pegadas</translation>
    </message>
    <message>
        <source>Dropped rows</source>
        <translation>Filas soltadas</translation>
    </message>
</context>
<context>
    <name>lqas::TabulationCells</name>
    <message numerus="yes">
        <source>%1: %n area(s), %2 low, %3 moderate, %4 high.</source>
        <translation>
            <numerusform>%1: %n área; cobertura baja: %2, moderada: %3, alta: %4.</numerusform>
            <numerusform>%1: %n áreas; cobertura baja: %2, moderada: %3, alta: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below, %4 without a rule.</source>
        <translation>
            <numerusform>%1: %n área, %2 por encima, %3 por debajo, %4 sin regla.</numerusform>
            <numerusform>%1: %n áreas, %2 por encima, %3 por debajo, %4 sin regla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below.</source>
        <translation>
            <numerusform>%1: %n área, %2 por encima, %3 por debajo.</numerusform>
            <numerusform>%1: %n áreas, %2 por encima, %3 por debajo.</numerusform>
        </translation>
    </message>
    <message>
        <source>below</source>
        <translation>por debajo</translation>
    </message>
    <message>
        <source>above</source>
        <translation>por encima</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sin regla</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderada</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval undefined (an area has n = 1), weighted by population.</source>
        <translation>Cobertura %1, intervalo del 95 % indefinido (un área tiene n = 1), ponderada por población.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Cobertura %1, intervalo del 95 % indefinido (un área tiene n = 1), áreas con el mismo peso.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Cobertura %1, intervalo del 95 % de %2 a %3, ponderada por población.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Cobertura %1, intervalo del 95 % de %2 a %3, áreas con el mismo peso.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>No record names this area</source>
        <translation>Ningún registro nombra esta área</translation>
    </message>
    <message>
        <source>No answer counts for this indicator here</source>
        <translation>Aquí no cuenta ninguna respuesta para este indicador</translation>
    </message>
    <message>
        <source>%1: no area has an answer that counts.</source>
        <translation>%1: ninguna área tiene una respuesta que cuente.</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n excluded</source>
        <translation>
            <numerusform>%1; %n excluida</numerusform>
            <numerusform>%1; %n excluidas</numerusform>
        </translation>
    </message>
    <message>
        <source>L</source>
        <comment>initial of the class low</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>M</source>
        <comment>initial of the class moderate</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>H</source>
        <comment>initial of the class high</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Each cell: positives/n and the class, ▲ above or ▼ below the rule (two classes), %1 low, %2 moderate or %3 high (three classes); * marks a rule whose risks are not both within the error levels, ? an n without a rule, - an area without records.</source>
        <translation>Cada celda: positivos/n y la clase, ▲ por encima o ▼ por debajo de la regla (dos clases), %1 baja, %2 moderada o %3 alta (tres clases); * marca una regla cuyos riesgos no están ambos dentro de los niveles de error, ? un n sin regla, - un área sin registros.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchApplication</name>
    <message>
        <source>An unexpected error stopped the action.</source>
        <translation>Un error inesperado detuvo la acción.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchCommandLine</name>
    <message>
        <source>Plans, decision rules, operating characteristics and survey classification for LQAS.</source>
        <translation>Planes, reglas de decisión, curvas características de operación y clasificación de encuestas para LQAS.</translation>
    </message>
    <message>
        <source>Use a dark palette.</source>
        <translation>Usar una paleta oscura.</translation>
    </message>
    <message>
        <source>Show the workbench in a language (en, fr, es, pt) this once.</source>
        <translation>Mostrar LQAS Workbench en un idioma (en, fr, es, pt) solo esta vez.</translation>
    </message>
    <message>
        <source>Field records to open on the Survey records page.</source>
        <translation>Registros de campo que abrir en la página Registros de la encuesta.</translation>
    </message>
    <message>
        <source>An indicators file for the records.</source>
        <translation>Un archivo de indicadores para los registros.</translation>
    </message>
    <message>
        <source>An areas file for the records.</source>
        <translation>Un archivo de áreas para los registros.</translation>
    </message>
    <message>
        <source>A survey CSV to open.</source>
        <translation>Un CSV de encuesta que abrir.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchWindow</name>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Survey…</source>
        <translation>&amp;Abrir encuesta…</translation>
    </message>
    <message>
        <source>Export Table as &amp;CSV…</source>
        <translation>Exportar la tabla como &amp;CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export C&amp;urve…</source>
        <translation>Exportar la c&amp;urva…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Shift+U</translation>
    </message>
    <message>
        <source>Export Page as P&amp;DF…</source>
        <translation>Exportar la página como P&amp;DF…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar la tabla</translation>
    </message>
    <message>
        <source>&amp;Paste Survey Rows</source>
        <translation>&amp;Pegar filas de encuesta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About LQAS Workbench</source>
        <translation>&amp;Acerca de LQAS Workbench</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>LQAS Workbench</source>
        <translation>LQAS Workbench</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>This page has no curve.</source>
        <translation>Esta página no tiene curva.</translation>
    </message>
    <message>
        <source>No curve is drawn.</source>
        <translation>No hay ninguna curva trazada.</translation>
    </message>
    <message>
        <source>Open Survey</source>
        <translation>Abrir encuesta</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Exportar la tabla como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Curve</source>
        <translation>Exportar la curva</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV points (*.csv)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf);;Puntos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Page as PDF</source>
        <translation>Exportar la página como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>About LQAS Workbench</source>
        <translation>Acerca de LQAS Workbench</translation>
    </message>
    <message>
        <source>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Sampling plans, decision rules, operating characteristics and survey classification for lot quality assurance sampling, with exact risks.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Planes de muestreo, reglas de decisión, curvas características de operación y clasificación de encuestas para el muestreo de lotes para asegurar la calidad (LQAS), con riesgos exactos.&lt;/p&gt;&lt;p&gt;Publicado bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>&amp;Plans</source>
        <translation>&amp;Planes</translation>
    </message>
    <message>
        <source>&amp;Decision rules</source>
        <translation>Reglas de &amp;decisión</translation>
    </message>
    <message>
        <source>&amp;Operating characteristic</source>
        <translation>&amp;Curva característica de operación</translation>
    </message>
    <message>
        <source>Survey &amp;results</source>
        <translation>&amp;Resultados de la encuesta</translation>
    </message>
    <message>
        <source>Survey re&amp;cords</source>
        <translation>Re&amp;gistros de la encuesta</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
</TS>
