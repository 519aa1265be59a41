<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>lqas::ClassFields</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Thresholds from the standards</source>
        <translation>d baixo e d alto a partir dos limiares</translation>
    </message>
    <message>
        <source>Summary of correct classification</source>
        <translation>Resumo da classificação correta</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Classes:</translation>
    </message>
    <message>
        <source>d low:</source>
        <translation>d baixo:</translation>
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
        <translation>cobertura, intervalo de 95 %</translation>
    </message>
    <message>
        <source>lower standard</source>
        <translation>limiar inferior</translation>
    </message>
    <message>
        <source>upper standard</source>
        <translation>limiar superior</translation>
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
        <translation>Limiares</translation>
    </message>
    <message>
        <source>Lower standard (%)</source>
        <translation>Limiar inferior (%)</translation>
    </message>
    <message>
        <source>Upper standard (%)</source>
        <translation>Limiar superior (%)</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nível de erro superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nível de erro inferior</translation>
    </message>
    <message>
        <source>&amp;Lower standard (%):</source>
        <translation>Limiar &amp;inferior (%):</translation>
    </message>
    <message>
        <source>&amp;Upper standard (%):</source>
        <translation>Limiar &amp;superior (%):</translation>
    </message>
    <message>
        <source>U&amp;pper error level:</source>
        <translation>Nível de erro su&amp;perior:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Nível de e&amp;rro inferior:</translation>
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
        <translation>%1, três classes: d baixo = %2, d alto = %3</translation>
    </message>
    <message>
        <source>Level (%)</source>
        <translation>Nível (%)</translation>
    </message>
    <message>
        <source>P(above)</source>
        <translation>P(acima)</translation>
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
        <translation>Classificados corretamente, em média sobre os níveis reais 1–100 %: baixo %1, moderado %2, alto %3, no conjunto %4. Classificados com erro grave: %5.</translation>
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
        <translation>P(baixo)</translation>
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
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Simple random sample</source>
        <translation>Amostra aleatória simples</translation>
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
        <translation>Pessoas por conglomerado m</translation>
    </message>
    <message>
        <source>Beta-binomial</source>
        <translation>Beta-binomial</translation>
    </message>
    <message>
        <source>Binomial-scaled</source>
        <translation>Binomial escalonado</translation>
    </message>
    <message>
        <source>Effective sample size</source>
        <translation>Tamanho de amostra efetivo</translation>
    </message>
    <message>
        <source>Intra-cluster correlation ρ</source>
        <translation>Correlação intraconglomerado ρ</translation>
    </message>
    <message>
        <source>Cluster SD (points)</source>
        <translation>DP dos conglomerados (pontos)</translation>
    </message>
    <message>
        <source>Design effect</source>
        <translation>Efeito de desenho</translation>
    </message>
    <message>
        <source>Whole percent</source>
        <translation>Porcentagem inteira</translation>
    </message>
    <message>
        <source>Exact (risk ≤ level)</source>
        <translation>Exata (risco ≤ nível)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Above only</source>
        <translation>Só acima</translation>
    </message>
    <message>
        <source>Below only</source>
        <translation>Só abaixo</translation>
    </message>
    <message>
        <source>After each person</source>
        <translation>Após cada pessoa</translation>
    </message>
    <message>
        <source>At a cluster&apos;s end</source>
        <translation>No fim de um conglomerado</translation>
    </message>
    <message>
        <source>Smallest lot only</source>
        <translation>Só o menor lote</translation>
    </message>
    <message>
        <source>Search over:</source>
        <translation>Procurar sobre:</translation>
    </message>
    <message>
        <source>People per cluster (m):</source>
        <translation>Pessoas por conglomerado (m):</translation>
    </message>
    <message>
        <source>Clusters (k):</source>
        <translation>Conglomerados (k):</translation>
    </message>
    <message>
        <source>Largest searched:</source>
        <translation>Maior procurado:</translation>
    </message>
    <message>
        <source>Cluster model:</source>
        <translation>Modelo de conglomerado:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parâmetro:</translation>
    </message>
    <message>
        <source>Parameter value:</source>
        <translation>Valor do parâmetro:</translation>
    </message>
    <message>
        <source>Clusters in the lot (C):</source>
        <translation>Conglomerados no lote (C):</translation>
    </message>
    <message>
        <source>Risk rule:</source>
        <translation>Regra do risco:</translation>
    </message>
    <message>
        <source>Curtailment:</source>
        <translation>Interrupção antecipada:</translation>
    </message>
    <message>
        <source>Stop checked:</source>
        <translation>Parada verificada:</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Sampling:</source>
        <translation>Amostragem:</translation>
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
        <translation>Risco superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risco inferior (%)</translation>
    </message>
    <message>
        <source>E[N] at the lower standard</source>
        <translation>E[N] no limiar inferior</translation>
    </message>
    <message>
        <source>E[N] at the upper standard</source>
        <translation>E[N] no limiar superior</translation>
    </message>
</context>
<context>
    <name>lqas::DesignRuleCells</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1, target %2: no rule keeps the upper risk within its level</source>
        <translation>%1, meta %2: nenhuma regra mantém o risco superior dentro do seu nível</translation>
    </message>
    <message>
        <source>%1, target %2, lower standard %3: r = %4; upper risk %5, lower risk %6</source>
        <translation>%1, meta %2, limiar inferior %3: r = %4; risco superior %5, risco inferior %6</translation>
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
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2.</source>
        <translation>%1 ocupa mais de %2.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>lqas::IndicatorEditor</name>
    <message>
        <source>unassigned</source>
        <translation>por atribuir</translation>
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
        <translation>excluída</translation>
    </message>
    <message>
        <source>Kind of answer</source>
        <translation>Tipo de resposta</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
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
        <translation>Classes</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Answers of the indicator&apos;s column</source>
        <translation>Respostas da coluna do indicador</translation>
    </message>
    <message>
        <source>Add &amp;indicator</source>
        <translation>Adicionar &amp;indicador</translation>
    </message>
    <message>
        <source>Re&amp;move indicator</source>
        <translation>Re&amp;mover indicador</translation>
    </message>
    <message>
        <source>Answers of the selected indicator&apos;s column:</source>
        <translation>Respostas da coluna do indicador selecionado:</translation>
    </message>
    <message>
        <source>Indicator %1</source>
        <translation>Indicador %1</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(em branco)</translation>
    </message>
    <message>
        <source>A blank answer is always excluded</source>
        <translation>Uma resposta em branco é sempre excluída</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a field longer than the %3 bytes an indicators file holds.</source>
        <translation>«%1» não foi atribuída: o indicador %2 teria um campo com mais de %3 bytes, mais do que um ficheiro de indicadores admite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicator %2 would have a row longer than the %3 bytes an indicators file holds.</source>
        <translation>«%1» não foi atribuída: o indicador %2 teria uma linha com mais de %3 bytes, mais do que um ficheiro de indicadores admite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not marked: the indicators file would be larger than %2 MiB.</source>
        <translation>«%1» não foi atribuída: o ficheiro de indicadores teria mais de %2 MiB.</translation>
    </message>
    <message>
        <source>Why the answer was not marked</source>
        <translation>Porque é que a resposta não foi atribuída</translation>
    </message>
    <message>
        <source>Incomplete, not tabulated: choose its column and mark at least one positive and one negative answer.</source>
        <translation>Incompleto, não tabulado: escolha a sua coluna e atribua pelo menos uma resposta positiva e uma negativa.</translation>
    </message>
    <message>
        <source>Not tabulated until complete: %1. Choose each one&apos;s column and mark at least one positive and one negative answer.</source>
        <translation>Não tabulados enquanto incompletos: %1. Escolha a coluna de cada um e atribua pelo menos uma resposta positiva e uma negativa.</translation>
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
        <translation>Menor soma dos riscos (equilibrada)</translation>
    </message>
    <message>
        <source>The d whose two risks add up to the least, both within the error levels where any d is.</source>
        <translation>O d cujos dois riscos somam o menos possível, com ambos os riscos dentro dos níveis de erro quando algum d o permite.</translation>
    </message>
    <message>
        <source>As printed field tables</source>
        <translation>Como as tabelas de campo</translation>
    </message>
    <message>
        <source>The largest d whose upper risk is within its level, as the manuals&apos; tables print it.</source>
        <translation>O maior d cujo risco superior fica dentro do seu nível, como o imprimem as tabelas dos manuais.</translation>
    </message>
    <message>
        <source>Balanced: the smallest sum of the two risks. Field tables: the largest d whose upper risk is within its level, or no rule where none is.</source>
        <translation>Equilibrada: a menor soma dos dois riscos. Tabelas de campo: o maior d cujo risco superior fica dentro do seu nível, ou nenhuma regra se não houver.</translation>
    </message>
    <message>
        <source>Type a number for the %1.</source>
        <translation>Escreva um número no campo «%1».</translation>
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
        <translation>Tamanho da população</translation>
    </message>
    <message>
        <source>Standards (optional)</source>
        <translation>Limiares (opcionais)</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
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
        <translation>População</translation>
    </message>
    <message>
        <source>Plan &amp;%1</source>
        <translation>Plano &amp;%1</translation>
    </message>
    <message>
        <source>Plan %1 sample size</source>
        <translation>Tamanho da amostra do plano %1</translation>
    </message>
    <message>
        <source>Plan %1 decision rule d</source>
        <translation>Regra de decisão d do plano %1</translation>
    </message>
    <message>
        <source>Plan %1 population size</source>
        <translation>Tamanho da população do plano %1</translation>
    </message>
    <message>
        <source>Plans drawn</source>
        <translation>Planos traçados</translation>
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
        <translation>Risco superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risco inferior (%)</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Curva característica de operação</translation>
    </message>
</context>
<context>
    <name>lqas::OcPlotWidget</name>
    <message>
        <source>True level (%)</source>
        <translation>Nível real (%)</translation>
    </message>
    <message>
        <source>P(classified above) (%)</source>
        <translation>P(classificada acima) (%)</translation>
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
        <translation>Curva característica de operação</translation>
    </message>
    <message>
        <source>P(classified in the class) (%)</source>
        <translation>P(classificado na classe) (%)</translation>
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
        <translation>Limiar inferior %1 %, limiar superior %2 %</translation>
    </message>
    <message>
        <source>Error levels: upper %1 %, lower %2 %</source>
        <translation>Níveis de erro: superior %1 %, inferior %2 %</translation>
    </message>
    <message>
        <source>Rules as printed field tables choose them: the largest d whose upper risk is within its level</source>
        <translation>Regras escolhidas como nas tabelas de campo: o maior d cujo risco superior fica dentro do seu nível</translation>
    </message>
    <message>
        <source>Rules with the smallest sum of risks (balanced)</source>
        <translation>Regras com a menor soma dos riscos (equilibradas)</translation>
    </message>
    <message>
        <source>Population size %1</source>
        <translation>Tamanho da população %1</translation>
    </message>
    <message>
        <source>Infinite population</source>
        <translation>População infinita</translation>
    </message>
</context>
<context>
    <name>lqas::PagePrinter</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>A exportação foi cancelada; nada foi escrito.</translation>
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
        <translation>Tamanho da população</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>No plans found! No sample size from %1 fits in a population of %2.</source>
        <translation>Nenhum plano encontrado! Nenhum tamanho da amostra a partir de %1 cabe numa população de %2.</translation>
    </message>
    <message>
        <source>No plans found!</source>
        <translation>Nenhum plano encontrado!</translation>
    </message>
    <message>
        <source>The smallest sample size whose risks are within both error levels</source>
        <translation>O menor tamanho da amostra cujos riscos ficam dentro dos dois níveis de erro</translation>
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
        <translation>Risco superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risco inferior (%)</translation>
    </message>
</context>
<context>
    <name>lqas::PlotExport</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Operating characteristic</source>
        <translation>Curva característica de operação</translation>
    </message>
    <message>
        <source>Choose a file ending in .png, .svg or .pdf.</source>
        <translation>Escolha um ficheiro terminado em .png, .svg ou .pdf.</translation>
    </message>
</context>
<context>
    <name>lqas::RecordsPage</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nível de erro superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nível de erro inferior</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Escolha da regra</translation>
    </message>
    <message>
        <source>Open a records file, one row per respondent, or drop one here.</source>
        <translation>Abra um ficheiro de registos, uma linha por inquirido, ou largue um aqui.</translation>
    </message>
    <message>
        <source>No areas file: the areas are those the records name.</source>
        <translation>Sem ficheiro de áreas: as áreas são as que os registos indicam.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No areas file</source>
        <translation>Sem ficheiro de áreas</translation>
    </message>
    <message>
        <source>Area column</source>
        <translation>Coluna das áreas</translation>
    </message>
    <message>
        <source>Why nothing is tabulated</source>
        <translation>Porque não há nada tabulado</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Cobertura global</translation>
    </message>
    <message>
        <source>Tabulating</source>
        <translation>A tabular</translation>
    </message>
    <message>
        <source>&amp;Open records…</source>
        <translation>&amp;Abrir registos…</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>A&amp;rea column:</source>
        <translation>C&amp;oluna das áreas:</translation>
    </message>
    <message>
        <source>Open &amp;areas file…</source>
        <translation>Abrir fic&amp;heiro de áreas…</translation>
    </message>
    <message>
        <source>Error levels</source>
        <translation>Níveis de erro</translation>
    </message>
    <message>
        <source>&amp;Upper error level:</source>
        <translation>Nível de erro su&amp;perior:</translation>
    </message>
    <message>
        <source>&amp;Lower error level:</source>
        <translation>Nível de erro i&amp;nferior:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Escolha da &amp;regra:</translation>
    </message>
    <message>
        <source>Indicators</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Loa&amp;d…</source>
        <translation>Carre&amp;gar…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Guar&amp;dar…</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>E&amp;xport overall CSV…</source>
        <translation>E&amp;xportar CSV global…</translation>
    </message>
    <message>
        <source>Records: %1, areas from the column %2</source>
        <translation>Registos: %1, áreas obtidas da coluna %2</translation>
    </message>
    <message>
        <source>Areas file: %1</source>
        <translation>Ficheiro de áreas: %1</translation>
    </message>
    <message>
        <source>Nothing is tabulated yet.</source>
        <translation>Ainda não há nada tabulado.</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 não foi lido: %2</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Registos: %1</translation>
    </message>
    <message>
        <source>Add an indicator, or load an indicators file, to tabulate the records.</source>
        <translation>Adicione um indicador, ou carregue um ficheiro de indicadores, para tabular os registos.</translation>
    </message>
    <message>
        <source>The tabulation was cancelled; change an input to tabulate again.</source>
        <translation>A tabulação foi cancelada; altere um dado para tabular de novo.</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, linha %2, coluna %3: %4</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>The indicator %1: %2</source>
        <translation>O indicador %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open Areas File</source>
        <translation>Abrir ficheiro de áreas</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Ficheiros CSV (*.csv *.txt *.tsv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Load Indicators</source>
        <translation>Carregar indicadores</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Ficheiros CSV (*.csv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Save Indicators</source>
        <translation>Guardar indicadores</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Overall CSV</source>
        <translation>Exportar CSV global</translation>
    </message>
    <message>
        <source>Survey records</source>
        <translation>Registos do inquérito</translation>
    </message>
    <message>
        <source>Reading the column&apos;s answers was cancelled; select an indicator to read them again.</source>
        <translation>A leitura das respostas da coluna foi cancelada; selecione um indicador para as ler de novo.</translation>
    </message>
    <message>
        <source>Choose an indicator&apos;s column and mark at least one positive and one negative answer to tabulate the records.</source>
        <translation>Escolha a coluna de um indicador e atribua pelo menos uma resposta positiva e uma negativa para tabular os registos.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>%1: column %2, standards %3 % and %4 %, %5 classes; positive %6; negative %7; excluded %8</source>
        <translation>%1: coluna %2, limiares %3 % e %4 %, %5 classes; positivas %6; negativas %7; excluídas %8</translation>
    </message>
</context>
<context>
    <name>lqas::ResultNote</name>
    <message>
        <source>Results out of date</source>
        <translation>Resultados desatualizados</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sem resultados</translation>
    </message>
    <message>
        <source>Out of date: the results below are from the last inputs accepted. %1</source>
        <translation>Desatualizados: os resultados abaixo são dos últimos dados aceites. %1</translation>
    </message>
    <message>
        <source>The saved inputs are refused: the results below are of the built-in inputs. %1</source>
        <translation>Os dados guardados são recusados: os resultados abaixo são os dos dados predefinidos. %1</translation>
    </message>
</context>
<context>
    <name>lqas::RuleWording</name>
    <message>
        <source>An area is classified above when at least r = d + 1 of its n sampled cases are positive (the decision rule r of field manuals); with d or fewer it is below.</source>
        <translation>Uma área é classificada acima quando pelo menos r = d + 1 dos seus n casos amostrados são positivos (a regra de decisão r dos manuais de campo); com d ou menos, fica abaixo.</translation>
    </message>
</context>
<context>
    <name>lqas::RulesPage</name>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Smallest sample size</source>
        <translation>Menor tamanho da amostra</translation>
    </message>
    <message>
        <source>Largest sample size</source>
        <translation>Maior tamanho da amostra</translation>
    </message>
    <message>
        <source>First target</source>
        <translation>Primeira meta</translation>
    </message>
    <message>
        <source>Last target</source>
        <translation>Última meta</translation>
    </message>
    <message>
        <source>Target step</source>
        <translation>Passo das metas</translation>
    </message>
    <message>
        <source>Gap to the lower standard</source>
        <translation>Distância ao limiar inferior</translation>
    </message>
    <message>
        <source>Upper error level</source>
        <translation>Nível de erro superior</translation>
    </message>
    <message>
        <source>Lower error level</source>
        <translation>Nível de erro inferior</translation>
    </message>
    <message>
        <source>Population size</source>
        <translation>Tamanho da população</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Escolha da regra</translation>
    </message>
    <message>
        <source>Decision rules</source>
        <translation>Regras de decisão</translation>
    </message>
    <message>
        <source>Sa&amp;mple sizes from:</source>
        <translation>Tamanhos da a&amp;mostra de:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;até:</translation>
    </message>
    <message>
        <source>T&amp;argets from:</source>
        <translation>Me&amp;tas de:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>a&amp;té:</translation>
    </message>
    <message>
        <source>in &amp;steps of:</source>
        <translation>em pa&amp;ssos de:</translation>
    </message>
    <message>
        <source>&amp;Gap below target:</source>
        <translation>&amp;Distância abaixo da meta:</translation>
    </message>
    <message>
        <source>Upper error &amp;level:</source>
        <translation>Nível de erro su&amp;perior:</translation>
    </message>
    <message>
        <source>Lower e&amp;rror level:</source>
        <translation>Nível de e&amp;rro inferior:</translation>
    </message>
    <message>
        <source>&amp;Population size:</source>
        <translation>Tamanho da p&amp;opulação:</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Escolha da &amp;regra:</translation>
    </message>
    <message>
        <source>Sample sizes %1 to %2</source>
        <translation>Tamanhos da amostra de %1 a %2</translation>
    </message>
    <message>
        <source>Targets %1 to %2 in steps of %3, the lower standard %4 below</source>
        <translation>Metas de %1 a %2 em passos de %3, o limiar inferior %4 abaixo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>n = %1, target %2: no rule keeps the upper risk within its level</source>
        <translation>n = %1, meta %2: nenhuma regra mantém o risco superior dentro do seu nível</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks a lower risk outside its level, &quot;none&quot; a target no rule meets</source>
        <translation>Cada célula: a regra r = d + 1, depois d, como em 13 (d 12); * marca um risco inferior fora do seu nível, «nenhuma» uma meta que nenhuma regra cumpre</translation>
    </message>
    <message>
        <source>Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks risks outside the error levels</source>
        <translation>Cada célula: a regra r = d + 1, depois d, como em 13 (d 12); * marca riscos fora dos níveis de erro</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 %</source>
        <translation>n = %1, meta %2, limiar inferior %3: r = %5 (d = %4); risco superior %6 %, risco inferior %7 %</translation>
    </message>
    <message>
        <source>n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 % (not both within the error levels)</source>
        <translation>n = %1, meta %2, limiar inferior %3: r = %5 (d = %4); risco superior %6 %, risco inferior %7 % (não ambos dentro dos níveis de erro)</translation>
    </message>
    <message>
        <source>Working out the grid</source>
        <translation>A calcular a grelha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Working out the grid was cancelled; change an input to work it out again.</source>
        <translation>O cálculo da grelha foi cancelado; altere um dado para a calcular de novo.</translation>
    </message>
    <message>
        <source>Clusters &amp;k from:</source>
        <translation>Conglomerados &amp;k de:</translation>
    </message>
    <message>
        <source>Fewest clusters</source>
        <translation>Menos conglomerados</translation>
    </message>
    <message>
        <source>Most clusters</source>
        <translation>Mais conglomerados</translation>
    </message>
</context>
<context>
    <name>lqas::SleacPanel</name>
    <message>
        <source>no cases</source>
        <translation>sem casos</translation>
    </message>
    <message>
        <source>Lower standard</source>
        <translation>Limiar inferior</translation>
    </message>
    <message>
        <source>Upper standard</source>
        <translation>Limiar superior</translation>
    </message>
    <message>
        <source>Recovering factor</source>
        <translation>Fator de recuperação</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Duas: acima ou abaixo da regra</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Três: baixa, moderada ou alta</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Escolha da regra</translation>
    </message>
    <message>
        <source>SLEAC areas</source>
        <translation>Áreas SLEAC</translation>
    </message>
    <message>
        <source>Overall estimates</source>
        <translation>Estimativas globais</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problemas no ficheiro</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, cases_in, cases_out, rec_in and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Abra um ficheiro CSV com as colunas area, cases_in, cases_out, rec_in e, se quiser, population, largue um aqui ou cole linhas copiadas de uma folha de cálculo.</translation>
    </message>
    <message>
        <source>SLEAC table: %1</source>
        <translation>Tabela SLEAC: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 não foi lido: %2</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Cases in</source>
        <translation>Casos no programa</translation>
    </message>
    <message>
        <source>Cases out</source>
        <translation>Casos fora</translation>
    </message>
    <message>
        <source>Recovering in</source>
        <translation>Em recuperação no programa</translation>
    </message>
    <message>
        <source>Recovering out</source>
        <translation>Em recuperação fora</translation>
    </message>
    <message>
        <source>Case finding (%)</source>
        <translation>Deteção de casos (%)</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Treatment coverage (%)</source>
        <translation>Cobertura do tratamento (%)</translation>
    </message>
    <message>
        <source>Recovering factor: %1</source>
        <translation>Fator de recuperação: %1</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Classes: %1</translation>
    </message>
    <message>
        <source>Lo&amp;wer standard (%):</source>
        <translation>Limiar i&amp;nferior (%):</translation>
    </message>
    <message>
        <source>Upper standar&amp;d (%):</source>
        <translation>Limiar s&amp;uperior (%):</translation>
    </message>
    <message>
        <source>Recoverin&amp;g factor:</source>
        <translation>Fator de recu&amp;peração:</translation>
    </message>
    <message>
        <source>Cl&amp;asses:</source>
        <translation>C&amp;lasses:</translation>
    </message>
    <message>
        <source>Cho&amp;ice of rule:</source>
        <translation>Escolha da re&amp;gra:</translation>
    </message>
    <message>
        <source>Ope&amp;n SLEAC CSV…</source>
        <translation>A&amp;brir um CSV SLEAC…</translation>
    </message>
    <message>
        <source>Save repor&amp;t…</source>
        <translation>Guardar o rela&amp;tório…</translation>
    </message>
</context>
<context>
    <name>lqas::SurveyPage</name>
    <message>
        <source>below</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>above</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sem regra</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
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
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>No d keeps the upper risk within its level: the area cannot be classified</source>
        <translation>Nenhum d mantém o risco superior dentro do seu nível: a área não pode ser classificada</translation>
    </message>
    <message>
        <source>The rule&apos;s risks are not both within the error levels</source>
        <translation>Os riscos da regra não estão ambos dentro dos níveis de erro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Default population size</source>
        <translation>Tamanho da população por omissão</translation>
    </message>
    <message>
        <source>&amp;Choice of rule:</source>
        <translation>Escolha da &amp;regra:</translation>
    </message>
    <message>
        <source>Choice of rule</source>
        <translation>Escolha da regra</translation>
    </message>
    <message>
        <source>&amp;Open CSV…</source>
        <translation>&amp;Abrir CSV…</translation>
    </message>
    <message>
        <source>Classified areas</source>
        <translation>Áreas classificadas</translation>
    </message>
    <message>
        <source>Overall coverage</source>
        <translation>Cobertura global</translation>
    </message>
    <message>
        <source>Problems in the file</source>
        <translation>Problemas no ficheiro</translation>
    </message>
    <message>
        <source>Open a CSV file with the columns area, n, positives and, optionally, population, drop one here, or paste rows copied from a spreadsheet.</source>
        <translation>Abra um ficheiro CSV com as colunas area, n, positives e, opcionalmente, population, largue um aqui ou cole linhas copiadas de uma folha de cálculo.</translation>
    </message>
    <message>
        <source>Survey: %1</source>
        <translation>Inquérito: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <translation>%1 não foi lido: %2</translation>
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
        <translation>Risco superior (%)</translation>
    </message>
    <message>
        <source>Lower risk (%)</source>
        <translation>Risco inferior (%)</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>População</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Resultados do inquérito</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below, %3 without a rule.</source>
        <translation>
            <numerusform>%n área: %1 acima, %2 abaixo, %3 sem regra.</numerusform>
            <numerusform>%n áreas: %1 acima, %2 abaixo, %3 sem regra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 above, %2 below.</source>
        <translation>
            <numerusform>%n área: %1 acima, %2 abaixo.</numerusform>
            <numerusform>%n áreas: %1 acima, %2 abaixo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Cobertura global %1, intervalo de 95 % de %2 a %3, ponderada pela população.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Cobertura global %1, intervalo de 95 % de %2 a %3, áreas com o mesmo peso.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), weighted by population.</source>
        <translation>Cobertura global %1, intervalo de 95 % indefinido (uma área tem n = 1), ponderada pela população.</translation>
    </message>
    <message>
        <source>Overall coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Cobertura global %1, intervalo de 95 % indefinido (uma área tem n = 1), áreas com o mesmo peso.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n area(s): %1 low, %2 moderate, %3 high.</source>
        <translation>
            <numerusform>%n área: %1 baixa, %2 moderada, %3 alta.</numerusform>
            <numerusform>%n áreas: %1 baixas, %2 moderadas, %3 altas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cla&amp;sses:</source>
        <translation>Cla&amp;sses:</translation>
    </message>
    <message>
        <source>Two: above or below the rule</source>
        <translation>Duas: acima ou abaixo da regra</translation>
    </message>
    <message>
        <source>Three: low, moderate or high</source>
        <translation>Três: baixa, moderada ou alta</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Classes: %1</source>
        <translation>Classes: %1</translation>
    </message>
    <message>
        <source>d low</source>
        <translation>d baixa</translation>
    </message>
    <message>
        <source>d high</source>
        <translation>d alta</translation>
    </message>
    <message>
        <source>Classifying</source>
        <translation>A classificar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The classification was cancelled; change an input to classify again.</source>
        <translation>A classificação foi cancelada; altere um dado para classificar de novo.</translation>
    </message>
    <message>
        <source>Coverage survey</source>
        <translation>Inquérito de cobertura</translation>
    </message>
    <message>
        <source>SLEAC: case finding and treatment coverage</source>
        <translation>SLEAC: deteção de casos e cobertura do tratamento</translation>
    </message>
    <message>
        <source>Kind of table</source>
        <translation>Tipo de tabela</translation>
    </message>
</context>
<context>
    <name>lqas::TableSource</name>
    <message>
        <source>Pasted rows</source>
        <translation>Linhas coladas</translation>
    </message>
    <message>
        <source>Dropped rows</source>
        <translation>Linhas largadas</translation>
    </message>
</context>
<context>
    <name>lqas::TabulationCells</name>
    <message numerus="yes">
        <source>%1: %n area(s), %2 low, %3 moderate, %4 high.</source>
        <translation>
            <numerusform>%1: %n área; cobertura baixa: %2, moderada: %3, alta: %4.</numerusform>
            <numerusform>%1: %n áreas; cobertura baixa: %2, moderada: %3, alta: %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below, %4 without a rule.</source>
        <translation>
            <numerusform>%1: %n área, %2 acima, %3 abaixo, %4 sem regra.</numerusform>
            <numerusform>%1: %n áreas, %2 acima, %3 abaixo, %4 sem regra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n area(s), %2 above, %3 below.</source>
        <translation>
            <numerusform>%1: %n área, %2 acima, %3 abaixo.</numerusform>
            <numerusform>%1: %n áreas, %2 acima, %3 abaixo.</numerusform>
        </translation>
    </message>
    <message>
        <source>below</source>
        <translation>abaixo</translation>
    </message>
    <message>
        <source>above</source>
        <translation>acima</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sem regra</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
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
        <translation>Cobertura %1, intervalo de 95 % indefinido (uma área tem n = 1), ponderada pela população.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval undefined (an area has n = 1), areas weighted equally.</source>
        <translation>Cobertura %1, intervalo de 95 % indefinido (uma área tem n = 1), áreas com o mesmo peso.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, weighted by population.</source>
        <translation>Cobertura %1, intervalo de 95 % de %2 a %3, ponderada pela população.</translation>
    </message>
    <message>
        <source>Coverage %1, 95 % interval %2 to %3, areas weighted equally.</source>
        <translation>Cobertura %1, intervalo de 95 % de %2 a %3, áreas com o mesmo peso.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>No record names this area</source>
        <translation>Nenhum registo indica esta área</translation>
    </message>
    <message>
        <source>No answer counts for this indicator here</source>
        <translation>Aqui não conta nenhuma resposta para este indicador</translation>
    </message>
    <message>
        <source>%1: no area has an answer that counts.</source>
        <translation>%1: nenhuma área tem uma resposta que conte.</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n excluded</source>
        <translation>
            <numerusform>%1; %n excluída</numerusform>
            <numerusform>%1; %n excluídas</numerusform>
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
        <translation>Cada célula: positivos/n e a classe, ▲ acima ou ▼ abaixo da regra (duas classes), %1 baixa, %2 moderada ou %3 alta (três classes); * marca uma regra cujos riscos não estão ambos dentro dos níveis de erro, ? um n sem regra, - uma área sem registos.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchApplication</name>
    <message>
        <source>An unexpected error stopped the action.</source>
        <translation>Um erro inesperado interrompeu a ação.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchCommandLine</name>
    <message>
        <source>Plans, decision rules, operating characteristics and survey classification for LQAS.</source>
        <translation>Planos, regras de decisão, curvas características de operação e classificação de inquéritos para LQAS.</translation>
    </message>
    <message>
        <source>Use a dark palette.</source>
        <translation>Usar uma paleta escura.</translation>
    </message>
    <message>
        <source>Show the workbench in a language (en, fr, es, pt) this once.</source>
        <translation>Mostrar o LQAS Workbench numa língua (en, fr, es, pt) só desta vez.</translation>
    </message>
    <message>
        <source>Field records to open on the Survey records page.</source>
        <translation>Registos de campo a abrir na página Registos do inquérito.</translation>
    </message>
    <message>
        <source>An indicators file for the records.</source>
        <translation>Um ficheiro de indicadores para os registos.</translation>
    </message>
    <message>
        <source>An areas file for the records.</source>
        <translation>Um ficheiro de áreas para os registos.</translation>
    </message>
    <message>
        <source>A survey CSV to open.</source>
        <translation>Um CSV de inquérito a abrir.</translation>
    </message>
</context>
<context>
    <name>lqas::WorkbenchWindow</name>
    <message>
        <source>Could not write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Open Survey…</source>
        <translation>&amp;Abrir inquérito…</translation>
    </message>
    <message>
        <source>Export Table as &amp;CSV…</source>
        <translation>Exportar a tabela como &amp;CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export C&amp;urve…</source>
        <translation>Exportar a c&amp;urva…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Shift+U</translation>
    </message>
    <message>
        <source>Export Page as P&amp;DF…</source>
        <translation>Exportar a página como P&amp;DF…</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar a tabela</translation>
    </message>
    <message>
        <source>&amp;Paste Survey Rows</source>
        <translation>Co&amp;lar linhas de inquérito</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About LQAS Workbench</source>
        <translation>&amp;Sobre o LQAS Workbench</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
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
        <translation>Esta página não tem curva.</translation>
    </message>
    <message>
        <source>No curve is drawn.</source>
        <translation>Nenhuma curva está traçada.</translation>
    </message>
    <message>
        <source>Open Survey</source>
        <translation>Abrir inquérito</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Ficheiros CSV (*.csv *.txt *.tsv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Exportar a tabela como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Curve</source>
        <translation>Exportar a curva</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;CSV points (*.csv)</source>
        <translation>Imagem PNG (*.png);;Desenho SVG (*.svg);;Documento PDF (*.pdf);;Pontos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Page as PDF</source>
        <translation>Exportar a página como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>About LQAS Workbench</source>
        <translation>Sobre o LQAS Workbench</translation>
    </message>
    <message>
        <source>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Sampling plans, decision rules, operating characteristics and survey classification for lot quality assurance sampling, with exact risks.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;LQAS Workbench %1&lt;/h3&gt;&lt;p&gt;Planos de amostragem, regras de decisão, curvas características de operação e classificação de inquéritos para a amostragem de lotes para garantia da qualidade (LQAS), com riscos exatos.&lt;/p&gt;&lt;p&gt;Publicado sob a licença MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>A escrever %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>A imprimir…</translation>
    </message>
    <message>
        <source>&amp;Plans</source>
        <translation>&amp;Planos</translation>
    </message>
    <message>
        <source>&amp;Decision rules</source>
        <translation>Regras de &amp;decisão</translation>
    </message>
    <message>
        <source>&amp;Operating characteristic</source>
        <translation>&amp;Curva característica de operação</translation>
    </message>
    <message>
        <source>Survey &amp;results</source>
        <translation>&amp;Resultados do inquérito</translation>
    </message>
    <message>
        <source>Survey re&amp;cords</source>
        <translation>Re&amp;gistos do inquérito</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar o relatório</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
</context>
</TS>
