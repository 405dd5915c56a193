-- Demo rows for the main database: a small pharmacy's herbal stock with a few components of other groups.
-- This file is UTF-8; the script loader sends its text in Windows-1252, the database's character set.
-- Names of the FIT group are in the module's normal form (capital first letter, no accents).

-- Suppliers; NOMEFANTASIA is the trade name that components and stock lots carry.
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0001', 'Botânica Paulista Comércio de Ervas Ltda', 'Botânica Paulista', 'Rua dos Ipês, 120', '04001-000', 'São Paulo', 'SP', '(11) 3000-0101', 28);
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0002', 'Flora Viçosa Extratos Vegetais S.A.', 'Flora Viçosa', 'Av. das Palmeiras, 45', '36570-000', 'Viçosa', 'MG', '(31) 3000-0202', 30);
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0003', 'Ervanária São Jorge Ltda', 'Ervanária São Jorge', 'Rua Marechal Floriano, 890', '80010-000', 'Curitiba', 'PR', '(41) 3000-0303', 21);
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0004', 'Amazônia Insumos Naturais Ltda', 'Amazônia Insumos', 'Trav. Padre Eutíquio, 1502', '66023-000', 'Belém', 'PA', '(91) 3000-0404', 35);
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0005', 'Pharmaervas Importação e Exportação', 'Pharmaervas', 'Rod. Dom Pedro I, km 131', '13087-000', 'Campinas', 'SP', '(19) 3000-0505', 45);
insert into FORNECED (CODIGO, NOME, NOMEFANTASIA, ENDERECO, CEP, CIDADE, ESTADO, TEL, PRAZO_PAGAMENTO)
values ('0006', 'Vale Verde Farmoquímica Ltda', 'Vale Verde', 'Rua Voluntários da Pátria, 77', '90030-000', 'Porto Alegre', 'RS', '(51) 3000-0606', 28);

-- Price groups offered as the component's category.
insert into GRUPOSF (GRUPO, PRECO, PRECOMINIMO, ADICIONAL) values ('A', 25.00, 18.00, 0.00);
insert into GRUPOSF (GRUPO, PRECO, PRECOMINIMO, ADICIONAL) values ('B', 35.00, 25.00, 2.50);
insert into GRUPOSF (GRUPO, PRECO, PRECOMINIMO, ADICIONAL) values ('C', 48.00, 35.00, 5.00);

-- The adjustment factor used as the dollar rate: one row.
insert into COTDOLAR (COTDOLAR) values (5.45);

-- Components. Codes are shared by every group of the suite, so the allopathic rows sit between the herbal ones
-- and the greatest code belongs to one of them. Imported materials carry a dollar cost (CUSTOUNITUS);
-- their cost in reais and all sale prices are derived below.
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000001', 'Ácido Ascórbico', 'ALO', 'g', null, 0.1200, 4.0, 'A', 500, 2000, 1200, 90, null);
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000002', 'Alcachofra', 'FIT', 'g', null, 0.0620, 5.0, 'A', 500, 3000, 1250, 180, 'Cynara scolymus');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000003', 'Alecrim', 'FIT', 'g', null, 0.0480, 4.5, 'A', 200, 1000, 430, 180, 'Rosmarinus officinalis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000004', 'Arnica', 'FIT', 'ml', null, 0.0950, 5.0, 'B', 250, 1000, 600, 90, 'Arnica montana');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000005', 'Babosa', 'FIT', 'g', null, 0.3100, 4.0, 'B', 100, 500, 180, 60, 'Aloe barbadensis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000006', 'Boldo', 'FIT', 'g', null, 0.0390, 5.0, 'A', 300, 2000, 900, 180, 'Peumus boldus');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000007', 'Cafeína Anidra', 'ALO', 'g', null, 0.1800, 4.0, 'B', 200, 1000, 350, 90, null);
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000008', 'Calendula', 'FIT', 'g', null, 0.0710, 5.0, 'A', 200, 1000, 350, 180, 'Calendula officinalis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000009', 'Camomila', 'FIT', 'g', null, 0.0850, 5.0, 'A', 500, 3000, 1800, 180, 'Matricaria recutita');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000010', 'Canela', 'FIT', 'g', null, 0.0420, 4.5, 'A', 300, 1500, 800, 180, 'Cinnamomum verum');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000011', 'Carqueja', 'FIT', 'g', null, 0.0360, 5.0, 'A', 200, 1000, 500, 180, 'Baccharis trimera');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000012', 'Cascara sagrada', 'FIT', 'g', null, 0.0930, 5.0, 'B', 200, 1000, 260, 180, 'Rhamnus purshiana');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000013', 'Castanha da india', 'FIT', 'g', null, 0.1150, 5.0, 'B', 200, 1000, 420, 180, 'Aesculus hippocastanum');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000014', 'Dipirona Sódica', 'ALO', 'g', null, 0.0900, 4.0, 'A', 500, 3000, 1500, 90, null);
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000015', 'Cavalinha', 'FIT', 'g', null, 0.0440, 5.0, 'A', 300, 1500, 700, 180, 'Equisetum arvense');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000016', 'Centella asiatica', 'FIT', 'g', null, 0.0980, 5.0, 'B', 300, 1500, 650, 180, 'Centella asiatica');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000017', 'Cha verde', 'FIT', 'g', null, 0.0760, 5.0, 'A', 500, 3000, 1500, 180, 'Camellia sinensis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000018', 'Chapeu de couro', 'FIT', 'g', null, 0.0520, 5.0, 'A', 200, 1000, 300, 180, 'Echinodorus grandiflorus');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000019', 'Cranberry', 'FIT', 'g', 0.0420, null, 6.0, 'C', 200, 1000, 350, 180, 'Vaccinium macrocarpon');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000020', 'Equinacea', 'FIT', 'g', null, 0.2100, 5.0, 'B', 100, 800, 240, 180, 'Echinacea purpurea');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000021', 'Erva de sao joao', 'FIT', 'g', null, 0.1650, 5.0, 'B', 200, 1000, 380, 180, 'Hypericum perforatum');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000022', 'Óleo de Amêndoas Doces', 'ALO', 'ml', null, 0.0650, 3.5, 'A', 1000, 5000, 2400, 180, null);
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000023', 'Erva doce', 'FIT', 'g', null, 0.0450, 5.0, 'A', 300, 1500, 700, 180, 'Pimpinella anisum');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000024', 'Espinheira santa', 'FIT', 'g', null, 0.0690, 5.0, 'A', 500, 3000, 1100, 180, 'Maytenus ilicifolia');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000025', 'Garra do diabo', 'FIT', 'g', null, 0.2400, 5.0, 'C', 100, 500, 150, 180, 'Harpagophytum procumbens');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000026', 'Gengibre', 'FIT', 'g', null, 0.0580, 5.0, 'A', 300, 1500, 820, 180, 'Zingiber officinale');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000027', 'Ginkgo biloba', 'FIT', 'g', 0.0650, null, 6.0, 'C', 200, 1000, 450, 180, 'Ginkgo biloba');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000028', 'Ginseng', 'FIT', 'g', 0.0900, null, 6.0, 'C', 100, 500, 200, 180, 'Panax ginseng');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000029', 'Talco Farmacêutico', 'ALO', 'g', null, 0.0150, 3.0, 'A', 1000, 5000, 3200, 365, null);
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000030', 'Guarana em po', 'FIT', 'g', null, 0.0880, 5.0, 'A', 500, 2500, 1300, 180, 'Paullinia cupana');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000031', 'Hamamelis', 'FIT', 'ml', null, 0.1200, 5.0, 'B', 200, 1000, 300, 90, 'Hamamelis virginiana');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000032', 'Hibisco', 'FIT', 'g', null, 0.0470, 5.0, 'A', 300, 1500, 640, 180, 'Hibiscus sabdariffa');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000033', 'Hortela pimenta', 'FIT', 'g', null, 0.0560, 5.0, 'A', 200, 1000, 510, 180, 'Mentha piperita');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000034', 'Ipe roxo', 'FIT', 'g', null, 0.0830, 5.0, 'B', 200, 1000, 330, 180, 'Handroanthus impetiginosus');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000035', 'Jurubeba', 'FIT', 'g', null, 0.0410, 5.0, 'A', 200, 1000, 280, 180, 'Solanum paniculatum');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000036', 'Maca peruana', 'FIT', 'g', 0.0310, null, 6.0, 'C', 500, 2500, 900, 180, 'Lepidium meyenii');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000037', 'Maracuja', 'FIT', 'g', null, 0.0530, 5.0, 'A', 300, 1500, 720, 180, 'Passiflora edulis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000038', 'Melissa', 'FIT', 'g', null, 0.0790, 5.0, 'A', 200, 1000, 410, 180, 'Melissa officinalis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000039', 'Mulungu', 'FIT', 'g', null, 0.0640, 5.0, 'A', 200, 1000, 260, 180, 'Erythrina mulungu');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000040', 'Passiflora', 'FIT', 'g', null, 0.0720, 5.0, 'A', 300, 1500, 690, 180, 'Passiflora incarnata');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000041', 'Picao preto', 'FIT', 'g', null, 0.0380, 5.0, 'A', 200, 1000, 250, 180, 'Bidens pilosa');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000042', 'Quebra pedra', 'FIT', 'g', null, 0.0400, 5.0, 'A', 300, 1500, 560, 180, 'Phyllanthus niruri');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000043', 'Sene', 'FIT', 'g', null, 0.0350, 5.0, 'A', 300, 1500, 610, 180, 'Senna alexandrina');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000044', 'Tribulus terrestris', 'FIT', 'g', 0.0480, null, 6.0, 'C', 200, 1000, 300, 180, 'Tribulus terrestris');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000045', 'Unha de gato', 'FIT', 'g', null, 0.0870, 5.0, 'B', 200, 1000, 340, 180, 'Uncaria tomentosa');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000046', 'Valeriana', 'FIT', 'g', null, 0.1050, 5.0, 'B', 300, 1500, 520, 180, 'Valeriana officinalis');
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000047', 'Bicarbonato de Sódio', 'ALO', 'g', null, 0.0120, 3.0, 'A', 1000, 5000, 2600, 365, null);
-- A name that invites a twin: another group's program keeps it in its own form, and a herb "Propolis" (or a
-- second "Hortelã pimenta", which is 000033) is stored only after the screen has asked.
insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, GRUPOF, ESTOQUECRITICO, ESTOQUEMAXIMO, QDEESTOQUE, VALIDADEPRODMANIP, NOMECIENTIFICO) values ('000048', 'Própolis', 'ALO', 'ml', null, 0.2800, 4.0, 'B', 100, 500, 150, 90, null);

-- What the suite gives every component it registers.
update COMPONEN set UNID_VENDA = UNID, DIVISORUNID = 1, FATORCORRECAO = 1, FATORDILUICAO = 1, DENSIDADE = 1,
    USAR_FORMPRECO = 'S', USOCONTINUO = 'N', USAEXCIPIENTE = 'N', CONTROLADA = 'Não';

-- Costs and prices as the screen computes them with both price options off: dollar-bought materials take
-- their cost in reais from the rate, and only they have a price in dollars.
update COMPONEN set CUSTOUNITR = CUSTOUNITUS * (select COTDOLAR from COTDOLAR) where CUSTOUNITUS > 0;
update COMPONEN set
    PRECOUS = iif(CUSTOUNITUS > 0, cast(CUSTOUNITUS as double precision) * MULTIPLICADOR / DIVISORUNID, 0),
    PRECOR = cast(CUSTOUNITR as double precision) * MULTIPLICADOR / DIVISORUNID;

-- Stock lots. Several components have more than one, so the lot picker has something to list.
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Alcachofra', 'ALC-2501-003', 'Vale Verde', '000002', 1250, 1250, 'g', 'Vale Verde Farmoquímica', '2028-01-31', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Camomila', 'CAM-2406-011', 'Botânica Paulista', '000009', 1000, 1000, 'g', 'Botânica Paulista', '2027-06-30', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Camomila', 'CAM-2411-004', 'Ervanária São Jorge', '000009', 800, 800, 'g', 'Ervanária São Jorge', '2027-11-30', 'Liberado', 1, 1, 'Lab. Fitoanálise', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Camomila', 'CAM-2502-019', 'Flora Viçosa', '000009', 1500, 0, 'g', 'Flora Viçosa', '2028-02-29', 'Quarentena', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Espinheira santa', 'ESP-2407-015', 'Botânica Paulista', '000024', 1100, 1100, 'g', 'Botânica Paulista', '2027-07-31', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Ginkgo biloba', 'GK-24-0815', 'Pharmaervas', '000027', 450, 450, 'g', 'Pharmaervas', '2027-08-31', 'Liberado', 1, 1, 'Lab. Fitoanálise', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Ginkgo biloba', 'GK-25-0117', 'Pharmaervas', '000027', 300, 300, 'g', 'Pharmaervas', '2028-01-31', 'Liberado', 1, 1, 'Lab. Fitoanálise', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Ginseng', 'GS-25-0302', 'Pharmaervas', '000028', 200, 200, 'g', 'Pharmaervas', '2028-03-31', 'Liberado', 1, 1, 'Lab. Fitoanálise', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Guarana em po', 'GUA-2410-031', 'Amazônia Insumos', '000030', 1300, 1300, 'g', 'Amazônia Insumos', '2027-10-31', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Melissa', 'MEL-2405-021', 'Vale Verde', '000038', 410, 410, 'g', 'Vale Verde Farmoquímica', '2027-05-31', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Passiflora', 'PAS-2412-008', 'Ervanária São Jorge', '000040', 690, 690, 'g', 'Ervanária São Jorge', '2027-12-31', 'Liberado', 1, 1, 'Lab. Fitoanálise', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Valeriana', 'VAL-2409-002', 'Flora Viçosa', '000046', 520, 520, 'g', 'Flora Viçosa', '2027-09-30', 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Valeriana', 'VAL-2503-007', 'Amazônia Insumos', '000046', 1000, 0, 'g', 'Amazônia Insumos', '2028-03-31', 'Quarentena', 1, 1, 'CQ Interno', 'Não');

-- A component with stock shows its first lot (in lot order) with that lot's supplier and expiry,
-- as taking that lot on the screen leaves them.
update COMPONEN c set
    LOTE = (select first 1 e.LOTE from ESTLOTE e where e.CODIGO = c.CODIGO order by e.LOTE),
    FORNECEDOR = (select first 1 e.FORNECEDOR from ESTLOTE e where e.CODIGO = c.CODIGO order by e.LOTE),
    VALIDADE = (select first 1 e.VALIDADE from ESTLOTE e where e.CODIGO = c.CODIGO order by e.LOTE)
where exists (select 1 from ESTLOTE e where e.CODIGO = c.CODIGO);

-- Two more lots of Camomila, added after the component took its lot: one past its expiry and one expiring
-- within 30 days, dated from today so that they stay so. The lot list shows them in red and orange, and
-- typing CAM-2312-027 (the first in lot order) asks before the expired lot is taken.
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Camomila', 'CAM-2312-027', 'Flora Viçosa', '000009', 300, 120, 'g', 'Flora Viçosa', dateadd(-45 day to current_date), 'Liberado', 1, 1, 'CQ Interno', 'Não');
insert into ESTLOTE (DESCRICAO, LOTE, FORNECEDOR, CODIGO, SALDOPREVISTO, SALDOCORRENTE, UNIDADE, FABRICANTE, VALIDADE, SITUACAO, DENSIDADE, FATORCORRECAO, LABORATORIO, CONTROLADA) values ('Camomila', 'CAM-2403-015', 'Botânica Paulista', '000009', 500, 340, 'g', 'Botânica Paulista', dateadd(20 day to current_date), 'Liberado', 1, 1, 'CQ Interno', 'Não');

-- Synonyms. Two begin with "Aloe" (the search then lists synonyms); "Pau d'arco" carries an apostrophe.
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Aloe barbadensis', '000005', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Aloe vera', '000005', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Macela', '000009', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Gotu kola', '000016', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Arando', '000019', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Uva do monte', '000019', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Hiperico', '000021', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Cancorosa', '000024', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Nogueira do japao', '000027', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Pau d''arco', '000034', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Erva cidreira', '000038', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Flor da paixao', '000040', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Erva pombinha', '000042', 'FIT');
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Sena', '000043', 'FIT');
-- A synonym of another group: the herbal search never offers it.
insert into SINONIMO (APELIDO, CODIGO, GRUPO) values ('Vitamina C', '000001', 'ALO');

-- Technical sheets.
update COMPONEN set FICHATECNICA = 'Nome científico: Matricaria recutita L.
Família: Asteraceae
Parte utilizada: capítulos florais secos
Apresentação: pó fino, amarelo-esverdeado, odor aromático característico
Marcadores: apigenina e óleo essencial com alfa-bisabolol
Uso: chás, cápsulas e tinturas, ação calmante e antiespasmódica leve
Armazenamento: recipiente bem fechado, ao abrigo da luz, do calor e da umidade' where CODIGO = '000009';
update COMPONEN set FICHATECNICA = 'Nome científico: Valeriana officinalis L.
Família: Caprifoliaceae
Parte utilizada: raízes e rizomas secos
Apresentação: pó castanho, odor forte e característico
Marcadores: ácidos valerênicos (mín. 0,17%)
Uso: cápsulas e tinturas, sedativo leve e indutor do sono
Armazenamento: recipiente bem fechado, ao abrigo da luz' where CODIGO = '000046';
update COMPONEN set FICHATECNICA = 'Nome científico: Paullinia cupana Kunth
Família: Sapindaceae
Parte utilizada: sementes torradas e moídas
Apresentação: pó castanho-avermelhado
Marcadores: cafeína (mín. 3,5%), taninos
Uso: cápsulas e preparações estimulantes
Atenção: contém cafeína, evitar em hipertensos' where CODIGO = '000030';
update COMPONEN set FICHATECNICA = 'Nome científico: Maytenus ilicifolia Mart. ex Reissek
Família: Celastraceae
Parte utilizada: folhas secas
Apresentação: pó verde-oliva, sabor amargo
Marcadores: taninos totais (mín. 2,0%)
Uso: chás e cápsulas, protetor da mucosa gástrica' where CODIGO = '000024';
update COMPONEN set FICHATECNICA = 'Nome científico: Ginkgo biloba L.
Família: Ginkgoaceae
Parte utilizada: folhas (extrato seco padronizado)
Apresentação: pó fino, castanho-claro
Marcadores: flavonoides glicosilados 24%, terpenolactonas 6%
Procedência: importado (custo em dólar)' where CODIGO = '000027';
update COMPONEN set FICHATECNICA = 'Nome científico: Passiflora incarnata L.
Família: Passifloraceae
Parte utilizada: partes aéreas secas
Apresentação: pó verde-acinzentado
Marcadores: flavonoides totais expressos em vitexina (mín. 1,5%)
Uso: cápsulas e tinturas, ansiolítico leve' where CODIGO = '000040';

-- Windows memo text: lines end in CR LF whatever line ends this file was saved with.
update COMPONEN set FICHATECNICA = replace(replace(FICHATECNICA, ascii_char(13) || ascii_char(10), ascii_char(10)),
    ascii_char(10), ascii_char(13) || ascii_char(10))
where FICHATECNICA is not null;

commit;
