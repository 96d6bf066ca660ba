<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>EvaluationFileDialog</name>
    <message>
        <source>Відкрити файл невизначеності</source>
        <translation>Open uncertainty file</translation>
    </message>
    <message>
        <source>Файли невизначеності</source>
        <translation>Uncertainty files</translation>
    </message>
    <message>
        <source>Будь-які файли</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Зберегти файл невизначеності</source>
        <translation>Save uncertainty file</translation>
    </message>
    <message>
        <source>Текстові файли невизначеності</source>
        <translation>Uncertainty files as text</translation>
    </message>
    <message>
        <source>Двійкові файли невизначеності (для старих програм)</source>
        <translation>Binary uncertainty files (for older programs)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Панель інструментів</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Про програму</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версія %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Оцінювання невизначеності вимірювань за методом GUM</source>
        <translation>Evaluation of measurement uncertainty by the GUM method</translation>
    </message>
    <message>
        <source>Розробка: команда Ormeta</source>
        <translation>Developed by the Ormeta team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBudgetTab</name>
    <message>
        <source>Рівень довіри</source>
        <translation>Level of confidence</translation>
    </message>
    <message>
        <source>Рівень довіри (ймовірність охоплення), число від 0 до 1</source>
        <translation>Level of confidence (coverage probability), a number between 0 and 1</translation>
    </message>
    <message>
        <source>Нормальний</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Рівномірний</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>Розподіл Стюдента</source>
        <translation>Student&apos;s t</translation>
    </message>
    <message>
        <source>Не заданий (автоматичний)</source>
        <translation>Not set (automatic)</translation>
    </message>
    <message>
        <source>Розподіл вихідної величини, за яким обчислюється коефіцієнт охоплення</source>
        <translation>Distribution of the output quantity from which the coverage factor is obtained</translation>
    </message>
    <message>
        <source>Розподіл вихідної величини</source>
        <translation>Distribution of the output quantity</translation>
    </message>
    <message>
        <source>Стандартна невизначеність</source>
        <translation>Combined standard uncertainty</translation>
    </message>
    <message>
        <source>Розширена невизначеність</source>
        <translation>Expanded uncertainty</translation>
    </message>
    <message>
        <source>Результат оцінювання</source>
        <translation>Result of the evaluation</translation>
    </message>
    <message>
        <source>Результат вимірювання</source>
        <translation>Measurement result</translation>
    </message>
    <message>
        <source>Коефіцієнт охоплення</source>
        <translation>Coverage factor</translation>
    </message>
    <message>
        <source>Ефективне число ступенів вільності</source>
        <translation>Effective degrees of freedom</translation>
    </message>
</context>
<context>
    <name>TCalibM</name>
    <message>
        <source>Результати калібрування</source>
        <translation>Calibration results</translation>
    </message>
    <message>
        <source>Результати:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TConfirmDlg</name>
    <message>
        <source>Вихід</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Зберегти поточну роботу?</source>
        <translation>Save the current work?</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Повернутися</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TCorrelationTab</name>
    <message>
        <source>Вибір джерела невизначеності</source>
        <translation>Choice of uncertainty source</translation>
    </message>
    <message>
        <source>Задати коефіцієнти кореляції</source>
        <translation>Set correlation coefficients</translation>
    </message>
    <message>
        <source>корелює з:</source>
        <translation>correlates with:</translation>
    </message>
    <message>
        <source>Коефіцієнт кореляції:</source>
        <translation>Correlation coefficient:</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Змінити поточне значення коефіцієнта кореляції</source>
        <translation>Change the current value of the correlation coefficient</translation>
    </message>
    <message>
        <source>Вирахувати</source>
        <translation>Compute</translation>
    </message>
</context>
<context>
    <name>TFormula</name>
    <message>
        <source>Модель вимірювання</source>
        <translation>Measurement model</translation>
    </message>
    <message>
        <source>Формула математичної моделі вимірювання (залежність результату вимірювання від вхідних величин)</source>
        <translation>Formula of the measurement model (the measurand as a function of the input quantities)</translation>
    </message>
    <message>
        <source>Крупніше</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Формула крупніше</source>
        <translation>Larger formula</translation>
    </message>
    <message>
        <source>Дрібніше</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Формула дрібніше</source>
        <translation>Smaller formula</translation>
    </message>
    <message>
        <source>Позначення результату вимірювання</source>
        <translation>Symbol of the measurand</translation>
    </message>
    <message>
        <source>Поле задання формули</source>
        <translation>Formula entry field</translation>
    </message>
    <message>
        <source>Одиниця вимірювання результату:</source>
        <translation>Unit of the result:</translation>
    </message>
    <message>
        <source>Тут розміщені позначення змінних джерел (складових) невизначеності</source>
        <translation>The symbols of the uncertainty sources (components)</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Підтвердити зміни до математичної моделі</source>
        <translation>Confirm the changes to the measurement model</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Повернутися до головного вікна без збереження змін</source>
        <translation>Return to the main window without saving the changes</translation>
    </message>
    <message>
        <source>поділити</source>
        <translation>divide</translation>
    </message>
    <message>
        <source>помножити</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>відняти</source>
        <translation>subtract</translation>
    </message>
    <message>
        <source>Розділювач цілої та дрібної частини</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Видалити символ перед курсором</source>
        <translation>Delete the character before the cursor</translation>
    </message>
    <message>
        <source>додати</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Квадратний корінь</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Возведення у стпепінь</source>
        <translation>Raise to a power</translation>
    </message>
</context>
<context>
    <name>TImportObservations</name>
    <message>
        <source>Імпорт спостережень</source>
        <translation>Import observations</translation>
    </message>
    <message>
        <source>Додати джерела</source>
        <translation>Add the inputs</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Стовпчики, що стануть джерелами типу А:</source>
        <translation>Columns to become Type A inputs:</translation>
    </message>
    <message>
        <source>Що дадуть обрані стовпчики:</source>
        <translation>What the ticked columns give:</translation>
    </message>
</context>
<context>
    <name>TInputEditor</name>
    <message>
        <source>Вибір змінної</source>
        <translation>Choice of variable</translation>
    </message>
    <message>
        <source>Перелік існуючих джерел невизначеності.</source>
        <translation>List of the existing uncertainty sources.</translation>
    </message>
    <message>
        <source>Змінна:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Позначення змінної джерела невизначеності</source>
        <translation>Symbol of the uncertainty source variable</translation>
    </message>
    <message>
        <source>Одиниця вимірювання:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Текстовий опис джерела невизначеності</source>
        <translation>Text description of the uncertainty source</translation>
    </message>
    <message>
        <source>Тип оцінювання невизначеності</source>
        <translation>Type of uncertainty evaluation</translation>
    </message>
    <message>
        <source>Тип А</source>
        <translation>Type A</translation>
    </message>
    <message>
        <source>Тип В</source>
        <translation>Type B</translation>
    </message>
    <message>
        <source>обчислюється</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>калібрувальна</source>
        <translation>calibration</translation>
    </message>
    <message>
        <source>Керування джерелами (складовими)</source>
        <translation>Manage the sources</translation>
    </message>
    <message>
        <source>Додати нову...</source>
        <translation>Add new...</translation>
    </message>
    <message>
        <source>Додання нового джерела невизначеності</source>
        <translation>Add a new uncertainty source</translation>
    </message>
    <message>
        <source>Підтвердити зміни</source>
        <translation>Confirm changes</translation>
    </message>
    <message>
        <source>Підтвердження змін для поточного джерела невизначеності</source>
        <translation>Confirm the changes to the current uncertainty source</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Видалення джерела невизначеності</source>
        <translation>Delete the uncertainty source</translation>
    </message>
    <message>
        <source>Текстовий опис:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>По типу А</source>
        <translation>Type A</translation>
    </message>
    <message>
        <source>Спосіб оцінювання невизначеності за типом А</source>
        <translation>How the Type A uncertainty is evaluated</translation>
    </message>
    <message>
        <source>Експериментальне</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Попередньо оцінене</source>
        <translation>Previously evaluated</translation>
    </message>
    <message>
        <source>Кількість спостережень:</source>
        <translation>Number of observations:</translation>
    </message>
    <message>
        <source>Ввести значення</source>
        <translation>Enter values</translation>
    </message>
    <message>
        <source>Натисніть для введення результатів спостережень</source>
        <translation>Click to enter the observations</translation>
    </message>
    <message>
        <source>Підрахунок КУО</source>
        <translation>CFU count</translation>
    </message>
    <message>
        <source>Натисніть для введення підрахованої кількості</source>
        <translation>Click to enter the counted number</translation>
    </message>
    <message>
        <source>Стандартне відхилення:</source>
        <translation>Standard deviation:</translation>
    </message>
    <message>
        <source>Нормувати значення</source>
        <translation>Normalise the value</translation>
    </message>
    <message>
        <source>Оцінювання невизначеності:</source>
        <translation>Uncertainty evaluation:</translation>
    </message>
    <message>
        <source>По типу В</source>
        <translation>Type B</translation>
    </message>
    <message>
        <source>Тип апріорного розподілу імовірностей джерела невизначеності</source>
        <translation>A priori probability distribution of the uncertainty source</translation>
    </message>
    <message>
        <source>Нормальний</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Рівномірний</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>Трикутний</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Трапецієподібний</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>U-розподіл</source>
        <translation>U-shaped</translation>
    </message>
    <message>
        <source>Параметри розподілів:</source>
        <translation>Parameters given as:</translation>
    </message>
    <message>
        <source>Спосіб задання параметрів розподілу</source>
        <translation>How the distribution parameters are given</translation>
    </message>
    <message>
        <source>Верхня/нижня межа</source>
        <translation>Upper/lower limit</translation>
    </message>
    <message>
        <source>Центр/півширина</source>
        <translation>Centre/half-width</translation>
    </message>
    <message>
        <source>Параметри розподілу</source>
        <translation>Distribution parameters</translation>
    </message>
    <message>
        <source>Вид розподілу:</source>
        <translation>Distribution:</translation>
    </message>
    <message>
        <source>Джерело невизначеності обчислюється</source>
        <translation>The uncertainty source is calculated</translation>
    </message>
    <message>
        <source>Це джерело невизначеності оцінюється згідно</source>
        <translation>This uncertainty source is evaluated by</translation>
    </message>
    <message>
        <source>своєї математичної моделі та власних джерел</source>
        <translation>its own measurement model and its own</translation>
    </message>
    <message>
        <source>невизначеності.</source>
        <translation>uncertainty sources.</translation>
    </message>
    <message>
        <source>Перемикатися між змінними можна за допомогою </source>
        <translation>Switch between the evaluations with </translation>
    </message>
    <message>
        <source>панелі зліва  </source>
        <translation>the list on the left  </translation>
    </message>
    <message>
        <source>Завантажити стандартне з файлу...</source>
        <translation>Load from a file...</translation>
    </message>
    <message>
        <source>Завантажити вкладене оцінювання з файлу невизначеності</source>
        <translation>Load a nested evaluation from an uncertainty file</translation>
    </message>
    <message>
        <source>Завантаження джерела невизначеності </source>
        <translation>The uncertainty source will be loaded </translation>
    </message>
    <message>
        <source>відбудеться з наступного файлу:</source>
        <translation>from the following file:</translation>
    </message>
    <message>
        <source>Невизначеність, що вноситься калібруванням</source>
        <translation>Uncertainty from the calibration</translation>
    </message>
    <message>
        <source>кількість вимірювань для калібрування</source>
        <translation>Number of measurements for the calibration</translation>
    </message>
    <message>
        <source>кількість стандартних зразків для калібрування</source>
        <translation>Number of reference samples</translation>
    </message>
    <message>
        <source>задати дані калібрування</source>
        <translation>Enter the calibration data</translation>
    </message>
    <message>
        <source>кількість вимірювань</source>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>Кількість вимірювань зразка, невизначеність вимірювання якого оцінюється</source>
        <translation>Number of measurements of the sample whose measurement uncertainty is evaluated</translation>
    </message>
    <message>
        <source>Результати</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>результат калібрування</source>
        <translation>Calibration graph</translation>
    </message>
    <message>
        <source>Графік калібрування, побудований за МНК</source>
        <translation>Least-squares calibration graph</translation>
    </message>
    <message>
        <source>Квадратична апроксимація</source>
        <translation>Quadratic fit</translation>
    </message>
    <message>
        <source>Апроксимація квадратичною залежністю</source>
        <translation>Fit by a quadratic function</translation>
    </message>
    <message>
        <source>Число ступенів вільності:</source>
        <translation>Degrees of freedom:</translation>
    </message>
    <message>
        <source>Число ступенів вільності</source>
        <translation>Degrees of freedom</translation>
    </message>
</context>
<context>
    <name>TLSFF</name>
    <message>
        <source>результати калібрування</source>
        <translation>calibration results</translation>
    </message>
    <message>
        <source>апроксимація МНК</source>
        <translation>least-squares fit</translation>
    </message>
    <message>
        <source>Графік будувати відносно величини, що</source>
        <translation>Plot against the quantity that is</translation>
    </message>
    <message>
        <source>спостерігається</source>
        <translation>observed</translation>
    </message>
    <message>
        <source>вимірюється</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Головне та вкладені оцінювання. Натисніть для переходу</source>
        <translation>Main and nested evaluations. Click to switch</translation>
    </message>
    <message>
        <source>Модель оцінювання</source>
        <translation>Evaluation model</translation>
    </message>
    <message>
        <source>Джерела (складові) невизначеності</source>
        <translation>Uncertainty sources (components)</translation>
    </message>
    <message>
        <source>Кореляція</source>
        <translation>Correlation</translation>
    </message>
    <message>
        <source>Бюджет невизначеності</source>
        <translation>Uncertainty budget</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Створити новий файл оцінювання</source>
        <translation>Create a new evaluation file</translation>
    </message>
    <message>
        <source>Відкрити...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Відкрити файл оцінювання</source>
        <translation>Open an evaluation file</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Зберегти дані у поточний файл</source>
        <translation>Save the data to the current file</translation>
    </message>
    <message>
        <source>Зберегти як...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Зберегти дані у новий файл</source>
        <translation>Save the data to a new file</translation>
    </message>
    <message>
        <source>Вийти</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Обчислити</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Діаграма Парето...</source>
        <translation>Pareto chart...</translation>
    </message>
    <message>
        <source>Друк звіту...</source>
        <translation>Print report...</translation>
    </message>
    <message>
        <source>Опції...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Додати нову...</source>
        <translation>Add new...</translation>
    </message>
    <message>
        <source>Підтвердити зміни</source>
        <translation>Confirm changes</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Робота</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Матриця кореляції</source>
        <translation>Correlation matrix</translation>
    </message>
    <message>
        <source>Метод Монте-Карло...</source>
        <translation>Monte Carlo method...</translation>
    </message>
    <message>
        <source>Експорт бюджету</source>
        <translation>Export budget</translation>
    </message>
    <message>
        <source>Таблиці CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Імпорт спостережень...</source>
        <translation>Import observations...</translation>
    </message>
    <message>
        <source>Спостереження з файлу CSV або текстового: нові джерела типу А</source>
        <translation>Observations from a CSV or text file: new Type A inputs</translation>
    </message>
    <message>
        <source>Копіювати бюджет</source>
        <translation>Copy budget</translation>
    </message>
    <message>
        <source>Бюджет у буфер обміну для електронної таблиці</source>
        <translation>The budget to the clipboard, for a spreadsheet</translation>
    </message>
    <message>
        <source>Експорт бюджету...</source>
        <translation>Export budget...</translation>
    </message>
    <message>
        <source>Бюджет у файл CSV</source>
        <translation>The budget to a CSV file</translation>
    </message>
    <message>
        <source>Імпорт спостережень</source>
        <translation>Import observations</translation>
    </message>
    <message>
        <source>Дані CSV і текстові (*.csv *.txt *.tsv *.dat);;Усі файли (*)</source>
        <translation>CSV and text data (*.csv *.txt *.tsv *.dat);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TModelTab</name>
    <message>
        <source>Текстовий опис</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>У це поле вводять опис вимірювання та оцінювання невизначеності</source>
        <translation>Describe the measurement and the uncertainty evaluation here</translation>
    </message>
    <message>
        <source>У це поле вводять текстовий опис математичної моделі вимірювання та короткий опис змінних</source>
        <translation>Describe the measurement model and its variables here</translation>
    </message>
    <message>
        <source>Опис оцінювання:</source>
        <translation>Evaluation description:</translation>
    </message>
    <message>
        <source>Опис моделі:</source>
        <translation>Model description:</translation>
    </message>
    <message>
        <source>Математична модель вимірювання</source>
        <translation>Measurement model</translation>
    </message>
    <message>
        <source>Натисніть для редагування</source>
        <translation>Click to edit</translation>
    </message>
    <message>
        <source>Редагувати</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Редагування формули математичної моделі</source>
        <translation>Edit the formula of the measurement model</translation>
    </message>
    <message>
        <source>Формула математичної моделі:</source>
        <translation>Model formula:</translation>
    </message>
    <message>
        <source>Одиниця вимірювання результату:</source>
        <translation>Unit of the result:</translation>
    </message>
</context>
<context>
    <name>TMonteCarloForm</name>
    <message>
        <source>Адаптивна процедура</source>
        <translation>Adaptive procedure</translation>
    </message>
    <message>
        <source>Кількість випробувань:</source>
        <translation>Number of trials:</translation>
    </message>
    <message>
        <source>Обчислити</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Метод Монте-Карло</source>
        <translation>Monte Carlo method</translation>
    </message>
    <message>
        <source>Від 1 до 100000000</source>
        <translation>From 1 to 100000000</translation>
    </message>
    <message>
        <source>Монте-Карло</source>
        <translation>Monte Carlo</translation>
    </message>
    <message>
        <source>Початкове число:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Значущих цифр u:</source>
        <translation>Significant digits of u:</translation>
    </message>
</context>
<context>
    <name>TNewDialog</name>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Введіть позначення змінної</source>
        <translation>Enter the symbol of the variable</translation>
    </message>
    <message>
        <source>Змінна:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOKBottomDlg1</name>
    <message>
        <source>Вкажіть кількість</source>
        <translation>Enter the count</translation>
    </message>
    <message>
        <source>Вкажіть підраховану кількість:</source>
        <translation>Enter the counted number:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Повернутися</source>
        <translation>Go back</translation>
    </message>
</context>
<context>
    <name>TParetoForm</name>
    <message>
        <source>Діаграма Парето джерел (складових) невизначеності</source>
        <translation>Pareto chart of the uncertainty sources (components)</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TPrintForm</name>
    <message>
        <source>Друк звіту</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Друкувати детально джерела невизначеності</source>
        <translation>Print the uncertainty sources in detail</translation>
    </message>
    <message>
        <source>Друкувати детально вкладені оцінювання</source>
        <translation>Print the nested evaluations in detail</translation>
    </message>
    <message>
        <source>Друкувати діаграму Парето</source>
        <translation>Print the Pareto chart</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Друкувати сторінку методу Монте-Карло</source>
        <translation>Print the Monte Carlo page</translation>
    </message>
    <message>
        <source>Дані лабораторії для звіту</source>
        <translation>Laboratory details for the report</translation>
    </message>
    <message>
        <source>Лабораторія:</source>
        <translation>Laboratory:</translation>
    </message>
    <message>
        <source>Адреса:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Номер звіту:</source>
        <translation>Report number:</translation>
    </message>
    <message>
        <source>Замовник:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Об&apos;єкт вимірювання:</source>
        <translation>Measured object:</translation>
    </message>
    <message>
        <source>Виконавець:</source>
        <translation>Evaluator:</translation>
    </message>
    <message>
        <source>Затвердив:</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <source>Дата вимірювання:</source>
        <translation>Date of measurement:</translation>
    </message>
    <message>
        <source>Дата видачі:</source>
        <translation>Date of issue:</translation>
    </message>
    <message>
        <source>Умови навколишнього середовища:</source>
        <translation>Environmental conditions:</translation>
    </message>
    <message>
        <source>Примітки:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Папір:</source>
        <translation>Paper:</translation>
    </message>
</context>
<context>
    <name>TRecentFilesMenu</name>
    <message>
        <source>Останні файли</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>(порожньо)</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>TReportPreview</name>
    <message>
        <source>Перегляд звіту</source>
        <translation>Report preview</translation>
    </message>
    <message>
        <source>Перша сторінка</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Попередня сторінка</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>із %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Наступна сторінка</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Остання сторінка</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>За шириною сторінки</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Сторінка цілком</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Друк...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Експорт у PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Експорт у RTF...</source>
        <translation>Export to RTF...</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Експорт у PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Документи PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Експорт у RTF</source>
        <translation>Export to RTF</translation>
    </message>
    <message>
        <source>Документи RTF (*.rtf)</source>
        <translation>RTF documents (*.rtf)</translation>
    </message>
</context>
<context>
    <name>TValuesF</name>
    <message>
        <source>Значення</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfmOptions</name>
    <message>
        <source>Опції</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Формат чисел</source>
        <translation>Number format</translation>
    </message>
    <message>
        <source>Виводити числа в звичайній формі</source>
        <translation>Show numbers in ordinary form</translation>
    </message>
    <message>
        <source>Макс. кількість знаків після коми</source>
        <translation>Max. decimal places</translation>
    </message>
    <message>
        <source>Максимальна кількість знаків після коми в виведених числах</source>
        <translation>Maximum number of decimal places in the numbers shown</translation>
    </message>
    <message>
        <source>Виводити числа в експоненційній формі</source>
        <translation>Show numbers in exponential form</translation>
    </message>
    <message>
        <source>Виводити числа в &quot;науковій&quot; чи &quot;нормованій&quot; формі: х.ххххЕ хх</source>
        <translation>Show numbers in &quot;scientific&quot; or &quot;normalised&quot; form: x.xxxxE xx</translation>
    </message>
    <message>
        <source>Кількість знаків після коми</source>
        <translation>Decimal places</translation>
    </message>
    <message>
        <source>Максимальна кількість знаків після коми в виведених нормованих числах</source>
        <translation>Maximum number of decimal places in the normalised numbers shown</translation>
    </message>
    <message>
        <source>Підтвердити зміни</source>
        <translation>Confirm changes</translation>
    </message>
    <message>
        <source>Закрити вікно</source>
        <translation>Close the window</translation>
    </message>
</context>
</TS>
